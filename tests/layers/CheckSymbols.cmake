# Checks that every layer uses only the layers below it at link level too:
# no symbol that a layer's library leaves undefined is defined by a layer it
# must not use (and not by itself or a layer it uses). A declaration alone
# makes such a dependency without any include, so the include check of
# CheckLayers.cmake cannot see it. So that a pass means something, each
# layer that uses others must be seen taking symbols from them.
#
# Run by CTest: cmake -DLAYERS=<layers.cmake> -DNM=<nm> -DWORK=<dir> -P CheckSymbols.cmake
# LAYERS sets, for each layer, layer_<name>_file (its library).

cmake_minimum_required(VERSION 3.25)
include(${LAYERS})
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
find_program(CXXFILT c++filt)

# Writes the sorted external symbols of a library that nm lists with the
# given options; an archive's member headers are left out.
function(symbols file lib)
  execute_process(COMMAND ${NM} -j ${ARGN} ${lib}
                  COMMAND grep -v -e ":$" -e "^$"
                  COMMAND sort -u
                  OUTPUT_FILE ${file} RESULTS_VARIABLE rcs ERROR_VARIABLE err)
  list(GET rcs 0 rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} ${lib} failed: ${err}")
  endif()
endfunction()

# Joins sorted symbol files into one.
function(union file)
  set(inputs "")
  foreach(f ${ARGN})
    list(APPEND inputs ${f})
  endforeach()
  if(inputs)
    execute_process(COMMAND sort -u -m ${inputs} OUTPUT_FILE ${file})
  else()
    file(WRITE ${file} "")
  endif()
endfunction()

# Sets lines to the symbols of file a that file b has (comm -12) or lacks (comm -23).
function(common var a b)
  execute_process(COMMAND comm -12 ${a} ${b} OUTPUT_VARIABLE out)
  string(REGEX REPLACE "\n$" "" out "${out}")
  string(REPLACE "\n" ";" out "${out}")
  set(${var} "${out}" PARENT_SCOPE)
endfunction()
function(lacking file a b)
  execute_process(COMMAND comm -23 ${a} ${b} OUTPUT_FILE ${file})
endfunction()

function(demangled var symbol)
  set(text "${symbol}")
  if(CXXFILT)
    execute_process(COMMAND ${CXXFILT} ${symbol} OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${WORK})
foreach(l ${layers})
  symbols(${WORK}/${l}.defined ${layer_${l}_file} --defined-only)
  symbols(${WORK}/${l}.undefined ${layer_${l}_file} --undefined-only)
  file(SIZE ${WORK}/${l}.defined size)
  if(size EQUAL 0)
    fail("${l}: nm lists no symbol defined in ${layer_${l}_file}")
  endif()
endforeach()

foreach(l ${layers})
  set(allowed "")
  set(used "")
  set(forbidden "")
  foreach(m ${layers})
    if(m STREQUAL l)
      list(APPEND allowed ${WORK}/${m}.defined)
    elseif(m IN_LIST uses_${l})
      list(APPEND allowed ${WORK}/${m}.defined)
      list(APPEND used ${WORK}/${m}.defined)
    else()
      list(APPEND forbidden ${WORK}/${m}.defined)
    endif()
  endforeach()
  union(${WORK}/${l}.allowed ${allowed})
  union(${WORK}/${l}.used ${used})
  union(${WORK}/${l}.forbidden ${forbidden})

  if(uses_${l})
    common(taken ${WORK}/${l}.undefined ${WORK}/${l}.used)
    if(NOT taken)
      fail("${l}: takes no symbol from ${uses_${l}}, which it uses; the check sees nothing")
    endif()
  endif()

  lacking(${WORK}/${l}.open ${WORK}/${l}.undefined ${WORK}/${l}.allowed)
  common(wrong ${WORK}/${l}.open ${WORK}/${l}.forbidden)
  foreach(symbol ${wrong})
    set(owners "")
    foreach(m ${layers})
      file(STRINGS ${WORK}/${m}.defined hit REGEX "^${symbol}$")
      if(hit)
        list(APPEND owners ${m})
      endif()
    endforeach()
    demangled(name ${symbol})
    list(JOIN owners ", " owners)
    fail("${l}: uses ${name}, defined in ${owners}, which ${l} must not use")
  endforeach()
endforeach()

if(count GREATER 0)
  message(FATAL_ERROR "${count} layer violation(s) at link level:\n${failures}")
endif()
message(STATUS "Every layer's library takes symbols only from the layers below it")
