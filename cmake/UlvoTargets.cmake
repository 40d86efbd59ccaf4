# One helper per kind of target. Each takes an explicit source list: no globbing.
#
#   ulvo_add_library(<name> [WIDGETS] SOURCES ... [DEPS ...] [RESOURCES ...])
#   ulvo_add_test(<name> [WIDGETS] SOURCES ... [DEPS ...] [SERVER] [TIMEOUT s])
#   ulvo_add_bench(<name> SOURCES ... [DEPS ...])
#   ulvo_add_fuzz(<name> SOURCES ... [DEPS ...])     (only in a ULVO_FUZZ tree)
#
# Libraries are static. WIDGETS marks a target that uses QtWidgets; it picks the
# widget precompiled header instead of the core one.

set(ULVO_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# Precompiled-header holders: every library reuses one of them, so the
# heavy Qt headers are compiled once per kind rather than once per target.
add_library(ulvo_pch_core STATIC ${ULVO_CMAKE_DIR}/pch/empty.cpp)
target_link_libraries(ulvo_pch_core PUBLIC Qt5::Core Qt5::Network Qt5::Concurrent)
target_precompile_headers(ulvo_pch_core PRIVATE ${ULVO_CMAKE_DIR}/pch/UlvoPchCore.h)

add_library(ulvo_pch_widgets STATIC ${ULVO_CMAKE_DIR}/pch/empty.cpp)
target_link_libraries(ulvo_pch_widgets PUBLIC Qt5::Core Qt5::Network Qt5::Concurrent Qt5::Gui Qt5::Widgets)
target_precompile_headers(ulvo_pch_widgets PRIVATE ${ULVO_CMAKE_DIR}/pch/UlvoPchWidgets.h)

function(ulvo_add_library name)
  cmake_parse_arguments(A "WIDGETS" "" "SOURCES;DEPS;RESOURCES" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES} ${A_RESOURCES})
  if(A_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt5::Core Qt5::Network Qt5::Concurrent Qt5::Gui Qt5::Widgets)
    target_precompile_headers(${name} REUSE_FROM ulvo_pch_widgets)
  else()
    target_link_libraries(${name} PUBLIC Qt5::Core Qt5::Network Qt5::Concurrent)
    target_precompile_headers(${name} REUSE_FROM ulvo_pch_core)
  endif()
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

if(ULVO_BUILD_TESTS)
  add_library(ulvo_pch_test STATIC ${ULVO_CMAKE_DIR}/pch/empty.cpp)
  target_link_libraries(ulvo_pch_test PUBLIC Qt5::Core Qt5::Network Qt5::Concurrent Qt5::Gui Qt5::Widgets Qt5::Test)
  target_precompile_headers(ulvo_pch_test PRIVATE ${ULVO_CMAKE_DIR}/pch/UlvoPchTest.h)
endif()

# A test runs headless, in its own empty HOME and XDG folders (tests/run-isolated.sh),
# so settings, logs and autostart files never touch the real user's.
# SERVER: the test starts the local test server (tests/server) through UlvoTestServer.
function(ulvo_add_test name)
  cmake_parse_arguments(A "WIDGETS;SERVER" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Core Qt5::Network Qt5::Concurrent Qt5::Gui Qt5::Widgets Qt5::Test ulvo_testsupport ${A_DEPS})
  target_precompile_headers(${name} REUSE_FROM ulvo_pch_test)
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/run-isolated.sh $<TARGET_FILE:${name}>)
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "ULVO_SOURCE_DIR=${PROJECT_SOURCE_DIR};ULVO_BINARY_DIR=${PROJECT_BINARY_DIR}")
  if(A_SERVER)
    set_tests_properties(${name} PROPERTIES LABELS server)
  endif()
endfunction()

function(ulvo_add_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Core Qt5::Network Qt5::Concurrent Qt5::Gui Qt5::Widgets ${A_DEPS})
  target_precompile_headers(${name} REUSE_FROM ulvo_pch_widgets)
endfunction()

# A libFuzzer target: the sources define LLVMFuzzerTestOneInput; libFuzzer gives main.
function(ulvo_add_fuzz name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Core Qt5::Network Qt5::Concurrent Qt5::Gui ${A_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_precompile_headers(${name} REUSE_FROM ulvo_pch_core)
endfunction()
