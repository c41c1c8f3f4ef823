# The installer runtime is a 32-bit Windows program: build it with the MinGW toolchain as a
# sub-build of this tree and carry the resulting .exe inside pellix and pellixc as a byte array.
include(ExternalProject)

add_library(pellix_embedded_runtime STATIC)
add_library(Pellix::EmbeddedRuntime ALIAS pellix_embedded_runtime)
target_include_directories(pellix_embedded_runtime PUBLIC ${PROJECT_SOURCE_DIR})
set(_gen ${CMAKE_CURRENT_BINARY_DIR}/generated/embedded_runtime.cpp)

# The Windows programs embed the runtime the native build made, so that an installer built on
# either host is the same file.
set(PELLIX_RUNTIME_PREBUILT "" CACHE FILEPATH "An installer runtime .exe to embed instead of building one")

if(PELLIX_EMBED_RUNTIME AND PELLIX_RUNTIME_PREBUILT)
    set(PELLIX_RUNTIME_EXE ${PELLIX_RUNTIME_PREBUILT} CACHE INTERNAL "")
    set(_rt_depends ${PELLIX_RUNTIME_EXE})
elseif(PELLIX_EMBED_RUNTIME)
    # The runtime's toolchain: clang and lld on the MinGW GCC's headers and libraries.
    find_program(PELLIX_MINGW_CXX i686-w64-mingw32-g++-posix REQUIRED)
    find_program(PELLIX_RUNTIME_CLANG clang++-14 REQUIRED)
    find_program(PELLIX_RUNTIME_LLD ld.lld REQUIRED)
    find_program(PELLIX_RUNTIME_AR llvm-ar-14 REQUIRED)
    set(_rt_bin ${CMAKE_BINARY_DIR}/runtime)
    set(PELLIX_RUNTIME_EXE ${_rt_bin}/installer/win32/pellix-runtime.exe CACHE INTERNAL "")
    ExternalProject_Add(pellix_runtime_build
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${_rt_bin}
        CMAKE_ARGS
            -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/i686-w64-mingw32.cmake
            -DCMAKE_BUILD_TYPE=MinSizeRel
            -DPELLIX_RUNTIME_ONLY=ON
            -DPELLIX_WERROR=${PELLIX_WERROR}
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${PELLIX_RUNTIME_EXE})
    set(_rt_depends pellix_runtime_build ${PELLIX_RUNTIME_EXE})
endif()

if(PELLIX_EMBED_RUNTIME)
    add_custom_command(OUTPUT ${_gen}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${PELLIX_RUNTIME_EXE} -DOUTPUT=${_gen}
                -P ${PROJECT_SOURCE_DIR}/cmake/BinToCpp.cmake
        DEPENDS ${_rt_depends} ${PROJECT_SOURCE_DIR}/cmake/BinToCpp.cmake
        COMMENT "Embedding the installer runtime")
else()
    add_custom_command(OUTPUT ${_gen}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${_gen} -P ${PROJECT_SOURCE_DIR}/cmake/BinToCpp.cmake
        DEPENDS ${PROJECT_SOURCE_DIR}/cmake/BinToCpp.cmake)
endif()
target_sources(pellix_embedded_runtime PRIVATE ${_gen})
