# Run after a test executable links (cmake -P): asks it which test classes it holds and
# writes their names, one a line, into OUT for the executable's CTest entries
# (cmake/UlvoTestEntries.cmake.in). Nothing runs in that run: each class only names itself.
# An executable of one QTEST_MAIN class names none; it keeps a single entry.
#   -DEXE=<executable> -DRUNNER=<tests/run-isolated.sh> -DOUT=<file>
set(ENV{ULVO_TEST_LIST_CLASSES} 1)
# -functions: a QTEST_MAIN class lists its functions instead of running them.
execute_process(COMMAND ${RUNNER} ${EXE} -functions
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} did not list its test classes (exit ${rc}):\n${out}\n${err}")
endif()
string(REGEX MATCHALL "ulvo-test-class: [A-Za-z_][A-Za-z0-9_:]*" lines "${out}")
set(classes "")
foreach(line IN LISTS lines)
  string(REPLACE "ulvo-test-class: " "" name "${line}")
  string(APPEND classes "${name}\n")
endforeach()
# Rewritten only when the list changes, so that ctest's view of the tree stays as it is.
set(old "-")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL classes)
  file(WRITE ${OUT} "${classes}")
endif()
