# cmake -DULVO_SOURCE_DIR=<tree> -DWORK_DIR=<dir> -P TestLayerCheck.cmake
# Configures the fixture tree (tests/cmake/layers) once per planted fault and checks that the
# layer check passes a clean tree, fails on an upward link, on a circle, on an include without
# its link, on a link to another app's library, on an include of another app's header that
# only a shared library of that app reaches, and on an include of a header no library lists
# (from a test source), naming each, and lets a link or an include through when the layer
# given to its target places it, or when that app's library is declared shared.
set(fixture ${ULVO_SOURCE_DIR}/tests/cmake/layers)
# A folder of this run's own under WORK_DIR: runs side by side never share one.
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND mktemp -d ${WORK_DIR}/run.XXXXXX OUTPUT_VARIABLE WORK_DIR OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "no work folder of its own under ${WORK_DIR}")
endif()
set(failures "")
# plant, expected result (0 passes, 1 fails), text the output must hold
set(cases
  "none|0|no upward link, no circle"
  "upward|1|fixture_base \\(layer lib\\) links fixture_top \\(layer app\\)"
  "circle|1|circle: fixture_[a-z]+ -> fixture_[a-z]+ -> fixture_[a-z]+"
  "role|0|no upward link, no circle"
  "include|1|lib/Base/base_include.c:1 \\(fixture_base\\) includes \"../../main/app/Top/top.h\" of fixture_top, a library of a higher layer"
  "app|1|fixture_second of the Second app links fixture_top of the Top app, which is not SHARED_BY_APPS"
  "shared|0|no upward link, no circle"
  "reach|1|main/app/Second/second_include.c:1 \\(fixture_second\\) includes \"../Top/top.h\" of fixture_top, a library of the Top app that is not SHARED_BY_APPS"
  "reachshared|0|no upward link, no circle"
  "unlisted|1|tests/other_check.c:1 includes lib/Other/other.h, a header no library lists")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 plant)
  list(GET fields 1 want_fail)
  list(GET fields 2 want_text)
  set(dir ${WORK_DIR}/${plant})
  file(REMOVE_RECURSE ${dir})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${fixture} -B ${dir} -DULVO_SOURCE_DIR=${ULVO_SOURCE_DIR} -DPLANT=${plant}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(failed 0)
  if(NOT rc EQUAL 0)
    set(failed 1)
  endif()
  if(NOT failed EQUAL want_fail)
    list(APPEND failures "${plant}: configure result ${rc}, expected it to ${want_fail} (1 = fail)\n${out}${err}")
  elseif(NOT "${out}${err}" MATCHES "${want_text}")
    list(APPEND failures "${plant}: output lacks '${want_text}'\n${out}${err}")
  endif()
  file(REMOVE_RECURSE ${dir})
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "layer check: all planted faults caught")
