# Helpers for the static libraries of the program folders.

# The program folders' libraries precompile the same Qt headers (widgets
# included) with the same flags: one small target of its own builds that
# header once and each folder's library reuses it.
if(ORVANDO_PCH)
    set(_orv_pch_source ${CMAKE_BINARY_DIR}/orvando_program_pch.cpp)
    file(CONFIGURE OUTPUT ${_orv_pch_source} CONTENT "// The program folders' precompiled Qt headers.\n")
    add_library(orvando_program_pch STATIC ${_orv_pch_source})
    target_link_libraries(orvando_program_pch PUBLIC Qt6::Widgets)
    set_target_properties(orvando_program_pch PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
    orvando_precompile_qt(orvando_program_pch WIDGETS)
endif()

# orvando_precompile_program_folder(<target>)
function(orvando_precompile_program_folder target)
    if(ORVANDO_PCH)
        target_precompile_headers(${target} REUSE_FROM orvando_program_pch)
    endif()
endfunction()
