# Warnings for our own targets; PELLIX_WERROR turns them into errors (CI sets it).
option(PELLIX_WERROR "Treat warnings as errors" OFF)
function(pellix_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
    if(PELLIX_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
