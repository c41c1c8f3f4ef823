# Writes an import library in LLVM's short form for the functions that a MinGW import library
# names: cmake -DNM=llvm-nm -DDLLTOOL=llvm-dlltool -DINPUT=libkernel32.a -DDLL=KERNEL32.dll
#              -DOUTPUT=libkernel32.a -P ShortImportLib.cmake
# The .def file goes beside OUTPUT. Names keep their stdcall size (CreateFileW@28) for the
# linker and lose it in the image (-k), as the DLLs export them.
execute_process(COMMAND ${NM} ${INPUT} OUTPUT_VARIABLE _symbols RESULT_VARIABLE _rc ERROR_QUIET)
if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${INPUT}")
endif()
string(REGEX MATCHALL " I __imp__[^\n]+" _imports "${_symbols}")
list(REMOVE_DUPLICATES _imports)
list(SORT _imports)
set(_def "LIBRARY ${DLL}\nEXPORTS\n")
foreach(_import IN LISTS _imports)
    string(REPLACE " I __imp__" "" _name "${_import}")
    string(APPEND _def "${_name}\n")
endforeach()
get_filename_component(_dir ${OUTPUT} DIRECTORY)
get_filename_component(_stem ${OUTPUT} NAME_WE)
file(WRITE ${_dir}/${_stem}.def "${_def}")
execute_process(COMMAND ${DLLTOOL} -m i386 -k -d ${_dir}/${_stem}.def -l ${OUTPUT} RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${DLLTOOL} could not write ${OUTPUT}")
endif()
