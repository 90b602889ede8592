# orvando_moc(<target> <sources...>)
# moc for a test or fuzz program's own files, in place of AUTOMOC: a test
# declares its classes in its own source, so moc reads that file alone and
# writes <source>.moc (which the source includes) or, for a header,
# moc_<header>.cpp (compiled with the program). AUTOMOC would follow every
# include through the target's include paths: over a second of parsing per
# test program in each tree, and an empty moc source compiled per target,
# for the same output. No form is drawn there, so uic stays off too.
function(orvando_moc target)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    foreach(src ${ARGN})
        get_filename_component(path ${src} ABSOLUTE)
        get_filename_component(base ${src} NAME_WE)
        get_filename_component(ext ${src} LAST_EXT)
        if(ext STREQUAL ".cpp")
            set(out ${dir}/${base}.moc)
        elseif(ext STREQUAL ".h")
            set(out ${dir}/moc_${base}.cpp)
        else()
            continue()
        endif()
        add_custom_command(OUTPUT ${out} COMMAND Qt6::moc --no-notes -o ${out} ${path}
                           DEPENDS ${path} Qt6::moc VERBATIM)
        target_sources(${target} PRIVATE ${out})
    endforeach()
    target_include_directories(${target} PRIVATE ${dir})
endfunction()

# orvando_test_own_level(<target>)
# The sanitizer trees optimise the code under test (see the top
# CMakeLists.txt), not the tests' own sources: every check is kept either way.
function(orvando_test_own_level target)
    if(ORVANDO_SANITIZE OR ORVANDO_FUZZ OR ORVANDO_TSAN)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O0>)
    endif()
endfunction()

# orvando_add_qt_pch(<name> [OWN_LEVEL])
# A target that only precompiles Qt's Core, Gui and Widgets modules for the
# test or fuzz sources of the folder it is made in and those below: one per
# tree and level, built once and shared (REUSE_FROM) by every program there.
# clang refuses a precompiled header whose level, sanitizers or value of a
# macro differ from the command line's, and takes the macros it was built
# without as defined after it. So this one is built with Qt's include paths,
# options and definitions but for the modules' QT_<module>_LIB names, which
# no header of those modules reads: those, QtTest's QT_TESTCASE_BUILDDIR and
# QT_TESTCASE_SOURCEDIR (the test's folder) and a program's own definitions
# (a fixture's path) stay on each program's command line, and QtTest, which
# reads them, is not precompiled but read after the header, as without it.
# (gcc checks a header against each macro it reads, and on a difference
# reads the text instead.) The whole modules, not a short list: the header
# takes longer to build, but a test source compiles faster against it.
# OWN_LEVEL: for the tests' own sources (orvando_test_own_level).
function(orvando_add_qt_pch name)
    cmake_parse_arguments(P "OWN_LEVEL" "" "" ${ARGN})
    if(NOT ORVANDO_PCH)
        return()
    endif()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Precompiled Qt headers, nothing else.\n")
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF UNITY_BUILD OFF)
    # Evaluated through Qt6::Widgets' links: Core's and Gui's come with them.
    set(qt Qt6::Widgets)
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:${qt},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:${qt},INTERFACE_COMPILE_OPTIONS>)
    target_compile_definitions(${name} PRIVATE
        $<FILTER:$<TARGET_PROPERTY:${qt},INTERFACE_COMPILE_DEFINITIONS>,EXCLUDE,^QT_[A-Z]+_LIB$>)
    if(P_OWN_LEVEL)
        orvando_test_own_level(${name})
    endif()
    target_precompile_headers(${name} PRIVATE <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # As in orvando_precompile_qt: lets ccache cache what is compiled against it.
        target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
endfunction()

# orvando_reuse_test_pch(<target> [OWN_LEVEL])
# A target under tests/ takes the Qt headers precompiled there
# (tests/CMakeLists.txt): OWN_LEVEL for the tests' own sources, else at the
# tree's level (the shared helpers, the helper programs).
function(orvando_reuse_test_pch target)
    cmake_parse_arguments(R "OWN_LEVEL" "" "" ${ARGN})
    if(R_OWN_LEVEL OR NOT TARGET orvando_test_tree_pch)
        set(donor orvando_test_pch)
    else()
        set(donor orvando_test_tree_pch)
    endif()
    if(TARGET ${donor})
        target_precompile_headers(${target} REUSE_FROM ${donor})
    endif()
endfunction()

# orvando_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [SLOW])
# One QtTest executable, registered with CTest. The program itself runs
# headless and makes a throw-away home of its own for each run
# (tests/support/testhome.cpp), so no test touches the user's settings or
# folders and a run started by hand behaves as one CTest starts.
# It passes only with exit code 0 and QtTest's totals showing no failure
# (see RunQtTest.cmake). With ORVANDO_SKIP_ASAN_TESTS a test labelled asan is
# built by name only and not registered. A SLOW test (some 30 s or more in a
# tree that runs it) starts before the others, so that on few cores it does
# not run alone at the end.
function(orvando_add_test name)
    cmake_parse_arguments(T "SLOW" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    orvando_moc(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE OrvandoTestHome Qt6::Test ${T_LIBS})
    orvando_test_own_level(${name})
    orvando_reuse_test_pch(${name} OWN_LEVEL)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(ORVANDO_SKIP_ASAN_TESTS AND "asan" IN_LIST T_LABELS)
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
        return()
    endif()
    # The script ends a hanging program itself, before CTest would end the
    # script and leave the program running.
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DTIMEOUT=290
                                  -P ${PROJECT_SOURCE_DIR}/cmake/RunQtTest.cmake)
    # The program's home is made in a temporary folder of this test's own:
    # programs running side by side never meet in the system's one, and
    # what a crashed run left there goes before the next run.
    set(home ${CMAKE_BINARY_DIR}/testhome/${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TMPDIR=${home}/tmp" TIMEOUT 300)
    add_test(NAME ${name}_home COMMAND ${CMAKE_COMMAND} -DHOME_DIR=${home} -P ${PROJECT_SOURCE_DIR}/cmake/FreshTestHome.cmake)
    set_tests_properties(${name}_home PROPERTIES FIXTURES_SETUP ${name}_home)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}_home)
    if(T_LABELS)
        set_tests_properties(${name} ${name}_home PROPERTIES LABELS "${T_LABELS}")
    endif()
    if(T_SLOW)
        set_tests_properties(${name} ${name}_home PROPERTIES COST 100)
    endif()
    if("asan" IN_LIST T_LABELS)
        add_dependencies(orvando_asan ${name})
    endif()
    if("tsan" IN_LIST T_LABELS)
        add_dependencies(orvando_tsan ${name})
    endif()
endfunction()

# orvando_add_test_library(<name> SOURCES <files...> LIBS <targets...>)
# A fixture that several test programs share, compiled once for them all
# rather than once per program, and only when a program that links it is
# built; its sources are tests' own, optimised as theirs are.
function(orvando_add_test_library name)
    cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${L_SOURCES})
    orvando_moc(${name} ${L_SOURCES})
    target_link_libraries(${name} PUBLIC Qt6::Test ${L_LIBS})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    orvando_test_own_level(${name})
    orvando_reuse_test_pch(${name} OWN_LEVEL)
endfunction()

# orvando_add_fuzzer(<name> SOURCES <files...> LIBS <targets...>)
function(orvando_add_fuzzer name)
    cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${F_SOURCES})
    orvando_moc(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    if(TARGET orvando_fuzz_pch)
        target_precompile_headers(${name} REUSE_FROM orvando_fuzz_pch)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(orvando_asan ${name})
endfunction()

# orvando_add_bench(<name> SOURCES <files...> LIBS <targets...>)
function(orvando_add_bench name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# orvando_precompile_qt(<target> [WIDGETS])
# Precompiles the Qt headers most sources include (ORVANDO_PCH, on by
# default); WIDGETS adds the widget headers for targets that link Qt Widgets.
# Only for targets of many sources: a one-file target gains nothing.
function(orvando_precompile_qt target)
    cmake_parse_arguments(P "WIDGETS" "" "" ${ARGN})
    if(NOT ORVANDO_PCH)
        return()
    endif()
    set(headers
        <QtCore/QByteArray> <QtCore/QDataStream> <QtCore/QDebug> <QtCore/QDir> <QtCore/QFile>
        <QtCore/QFileInfo> <QtCore/QHash> <QtCore/QList> <QtCore/QMap> <QtCore/QObject>
        <QtCore/QPoint> <QtCore/QRect> <QtCore/QSize> <QtCore/QString> <QtCore/QStringList>
        <QtCore/QVariant> <QtCore/QVector>
        <QtGui/QColor> <QtGui/QImage> <QtGui/QPainter> <QtGui/QPixmap>)
    if(P_WIDGETS)
        list(APPEND headers
            <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QPushButton>
            <QtWidgets/QBoxLayout> <QtWidgets/QGridLayout> <QtWidgets/QMainWindow>
            <QtWidgets/QMdiSubWindow> <QtWidgets/QComboBox> <QtWidgets/QSpinBox>
            <QtWidgets/QCheckBox> <QtWidgets/QLineEdit> <QtWidgets/QGraphicsView>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # Without it clang stamps the header times into the .pch and ccache
        # cannot cache the sources compiled against it.
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
endfunction()
