# Checks that every layer uses only the layers below it, in two ways.
#
# The build: for each layer, a probe that includes a header of each layer
# it must not use (and a Qt header, where the layer has no Qt) is
# preprocessed with the layer's own include roots, and must fail for want
# of that header. Its own header, the headers of the layers it uses and,
# where it has Qt, <QWidget> must pass, so that a failure means what it
# should.
#
# The sources: each include in a layer's folder names its own folder or a
# layer it uses, never a path through "..", and no Qt header in a layer
# without Qt.
#
# Run by CTest: cmake -DLAYERS=<layers.cmake> -DCXX=<compiler> -DWORK=<dir> -P CheckLayers.cmake
# LAYERS sets, for each layer, layer_<name>_dir (its source folder) and
# layer_<name>_includes (its target's include roots).

cmake_minimum_required(VERSION 3.25)
include(${LAYERS})
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# The header that stands for a layer: the first of its folder.
foreach(l ${layers})
  file(GLOB headers RELATIVE ${layer_${l}_dir} ${layer_${l}_dir}/*.h)
  list(SORT headers)
  list(GET headers 0 first)
  set(header_${l} "\"${l}/${first}\"")
endforeach()

# Preprocesses one include with a layer's include roots; sets ok and out.
function(probe layer include)
  set(src ${WORK}/${layer}.cpp)
  file(WRITE ${src} "#include ${include}\n")
  set(flags "")
  foreach(d ${layer_${layer}_includes})
    list(APPEND flags "-I${d}")
  endforeach()
  execute_process(COMMAND ${CXX} -std=c++20 -fPIC -E ${flags} ${src} -o ${WORK}/${layer}.i
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(rc EQUAL 0)
    set(ok TRUE PARENT_SCOPE)
  else()
    set(ok FALSE PARENT_SCOPE)
  endif()
  set(out "${err}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${WORK})
foreach(l ${layers})
  set(allowed ${l} ${uses_${l}})
  set(must_pass "")
  set(must_fail "")
  foreach(m ${layers})
    if(m IN_LIST allowed)
      list(APPEND must_pass ${header_${m}})
    else()
      list(APPEND must_fail ${header_${m}})
    endif()
  endforeach()
  if(l IN_LIST qt_layers)
    list(APPEND must_pass "<QWidget>")
  else()
    list(APPEND must_fail "<QString>" "<QtCore/QString>")
  endif()
  foreach(inc ${must_pass})
    probe(${l} ${inc})
    if(NOT ok)
      fail("${l}: #include ${inc} should build, but:\n${out}")
    endif()
  endforeach()
  foreach(inc ${must_fail})
    probe(${l} ${inc})
    string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" name "${inc}")
    if(ok)
      fail("${l}: #include ${inc} builds, but ${l} must not use it")
    elseif(NOT out MATCHES "error: '?${name}'?:? (No such file or directory|file not found)")
      fail("${l}: #include ${inc} fails, but not for want of it:\n${out}")
    endif()
  endforeach()
endforeach()

# The sources.
foreach(l ${layers})
  set(allowed ${l} ${uses_${l}})
  file(GLOB sources ${layer_${l}_dir}/*.h ${layer_${l}_dir}/*.cpp)
  foreach(f ${sources})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH shown ${layer_${l}_dir}/.. ${f})
    foreach(line ${lines})
      if(NOT line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
        continue()
      endif()
      set(kind "${CMAKE_MATCH_1}")
      set(path "${CMAKE_MATCH_2}")
      set(top "")
      if(path MATCHES "^([^/]+)/")
        set(top "${CMAKE_MATCH_1}")
      endif()
      if(path MATCHES "\\.\\.")
        fail("${shown}: ${line}: a path through \"..\"")
      elseif(top IN_LIST layers)
        if(NOT top IN_LIST allowed)
          fail("${shown}: ${line}: ${l} must not use ${top}")
        endif()
      elseif(kind STREQUAL "\"" AND NOT EXISTS ${layer_${l}_dir}/${path})
        fail("${shown}: ${line}: not a header of ${l} or of a layer")
      elseif(kind STREQUAL "<" AND NOT l IN_LIST qt_layers
             AND path MATCHES "^(Q[A-Za-z]+|Qt[A-Za-z]*/.*|q[a-z0-9_]+\\.h|qt6/.*)$")
        fail("${shown}: ${line}: Qt in ${l}, which has no Qt")
      endif()
    endforeach()
  endforeach()
endforeach()

if(count GREATER 0)
  message(FATAL_ERROR "${count} layer violation(s):\n${failures}")
endif()
message(STATUS "Every layer uses only the layers below it")
