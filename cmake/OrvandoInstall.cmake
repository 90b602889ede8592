# `cmake --install <build> --prefix <folder>`: the program and its helper
# programs in bin/, beside them the language folders (bin/<language>/*.qm,
# where the program looks for them), the shared libraries in lib/ (found
# through the rpath $ORIGIN/../lib). The demo machine travels inside OrvMac
# and is copied to the user's data folder on the first start.
install(TARGETS OrvandoRX4-LIN7 muvora-shell scs-converter
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS QLumbra OrvCom OrvComWidgets OrvMac Tools OrvDoc OrvImg OrvAut OrvCod OrvExt
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The language folders: see resources/CMakeLists.txt.
