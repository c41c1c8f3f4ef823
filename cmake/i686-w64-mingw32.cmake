# Cross toolchain for the installer runtime: 32-bit Windows with the MinGW-w64 headers and
# libraries, compiled by Debian's clang and linked by lld. Clang links the whole program at once
# (link-time optimisation) without crashing on it, which the MinGW GCC does, and lld drops what
# nothing calls; the runtime comes out a quarter smaller than with GCC.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET i686-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET i686-w64-mingw32)
# Static libraries of link-time bitcode need LLVM's archiver for their symbol index.
set(CMAKE_AR llvm-ar-14)
set(CMAKE_RANLIB llvm-ranlib-14)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_SYSROOT /usr/i686-w64-mingw32)
# Clang does not recognise Debian's "12-posix" as a GCC version, so it finds neither the C++
# library headers nor libgcc of the MinGW GCC on its own.
set(_pellix_mingw_gcc /usr/lib/gcc/i686-w64-mingw32/12-posix)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${_pellix_mingw_gcc}/include/c++
    ${_pellix_mingw_gcc}/include/c++/i686-w64-mingw32 ${_pellix_mingw_gcc}/include/c++/backward)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -L${_pellix_mingw_gcc}")
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
