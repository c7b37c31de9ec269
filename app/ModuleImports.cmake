# Lists the symbols a module leaves undefined that the given archives
# define, for the program that loads it: OUT.list, a dynamic list that
# exports them, and OUT.rsp, the linker options that pull them in.
#   cmake -DNM=nm -DMODULE=m.so -DARCHIVES="a.a;b.a" -DOUT=prefix -P ModuleImports.cmake
execute_process(COMMAND ${NM} -u --format=posix ${MODULE} OUTPUT_VARIABLE undefined RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${MODULE}")
endif()
execute_process(COMMAND ${NM} --defined-only --format=posix ${ARCHIVES} OUTPUT_VARIABLE defined
                RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${ARCHIVES}")
endif()

# posix format: "name type [value size]"; a module's undefined names may
# carry a version ("name@VERSION") when a shared library defines them.
function(names text pattern out)
  set(found "")
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line ${lines})
    if(line MATCHES "${pattern}")
      list(APPEND found "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
names("${defined}" "^([^ ]+) [TDBRVWu] " provided)
names("${undefined}" "^([^ @]+) [Uw]" wanted)

set(list "{\n")
set(rsp "")
foreach(name ${wanted})
  list(FIND provided "${name}" at)
  if(at GREATER -1)
    string(APPEND list "  ${name};\n")
    string(APPEND rsp "--undefined=${name}\n")
  endif()
endforeach()
string(APPEND list "};\n")
file(WRITE ${OUT}.list "${list}")
file(WRITE ${OUT}.rsp "${rsp}")


