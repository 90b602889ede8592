# cmake -DBUILD_DIR=<build> -DWORK_DIR=<folder> -DBINDIR=bin -DLIBDIR=lib -P install_smoke.cmake
set(prefix ${WORK_DIR}/prefix)
set(home ${WORK_DIR}/home)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${home}/run)
file(CHMOD ${home}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()

set(program ${prefix}/${BINDIR}/OrvandoRX4-LIN7)
foreach(f ${program} ${prefix}/${LIBDIR}/libOrvMac.so ${prefix}/${BINDIR}/it/orvando_it.qm
          ${prefix}/${BINDIR}/it/orvandoqt_it.qm ${prefix}/${BINDIR}/en/orvando_en.qm)
    if(NOT EXISTS ${f})
        message(FATAL_ERROR "not installed: ${f}")
    endif()
endforeach()

# The installed program takes the installed libraries, not the build tree's.
execute_process(COMMAND ldd ${program} OUTPUT_VARIABLE libs RESULT_VARIABLE rc)
string(REGEX MATCH "libOrvMac.so => [^ \n]*" line "${libs}")
string(REPLACE "libOrvMac.so => " "" found "${line}")
if(found)
    file(REAL_PATH "${found}" found)
endif()
file(REAL_PATH "${prefix}/${LIBDIR}/libOrvMac.so" expected)
if(NOT rc EQUAL 0 OR NOT found STREQUAL expected)
    message(FATAL_ERROR "the installed program does not find its own libraries:\n${libs}")
endif()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH
        QT_QPA_PLATFORM=offscreen HOME=${home} XDG_CONFIG_HOME=${home}/.config
        XDG_DATA_HOME=${home}/.local/share XDG_CACHE_HOME=${home}/.cache XDG_RUNTIME_DIR=${home}/run
        ${program} --smoke
    WORKING_DIRECTORY ${WORK_DIR}
    TIMEOUT 120
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "READY")
    message(FATAL_ERROR "the installed program did not start (${rc}):\n${out}\n${err}")
endif()

# First start: the demo machine copied into the user's data folder.
set(machine "${home}/.local/share/Tavesi S.p.A./Orvando/Machine")
file(GLOB_RECURSE demo "${machine}/*")
if(NOT demo)
    message(FATAL_ERROR "no demo machine in ${machine}")
endif()
message(STATUS "installed program started from ${prefix}")
