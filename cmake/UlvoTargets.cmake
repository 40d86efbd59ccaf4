# One helper per kind of target. Each takes an explicit source list: no globbing.
#
#   ulvo_add_library(<name> [LAYER <layer>] [SHARED_BY_APPS] [WIDGETS] SOURCES ... [DEPS ...]
#                    [RESOURCES ...])
#   ulvo_add_test(<name> [WIDGETS] SOURCES ... [DEPS ...] [SERVER] [TIMEOUT s])
#   ulvo_add_bench(<name> SOURCES ... [DEPS ...])
#   ulvo_add_fuzz(<name> SOURCES ... [DEPS ...])     (only in a ULVO_FUZZ tree; linked when named)
#
# Libraries are static. WIDGETS marks a target that uses QtWidgets; it picks the
# widget precompiled header instead of the core one.

set(ULVO_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# Cold code (ULVO_COLD_FLAGS, e.g. -O0): the windows, the desktop, the tests and the
# benchmarks' drivers (sources under main/, tests/ and bench/) compile with these flags
# after the build type's own. In the sanitizer tree the optimiser is most of the compile
# time (a third of it at -O0) while that code mostly waits on timers and the network; the
# media pipeline, the libraries and the widgets, which the tests drive hard, stay as the
# build type has them.
set(ULVO_COLD_FLAGS "" CACHE STRING "Compile flags for the code under main/, tests/ and bench/")
separate_arguments(ULVO_COLD_FLAG_LIST UNIX_COMMAND "${ULVO_COLD_FLAGS}")
function(ulvo_is_cold out)
  set(cold FALSE)
  if(ULVO_COLD_FLAGS)
    file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(here MATCHES "^(main|tests|bench)(/|$)")
      set(cold TRUE)
    endif()
  endif()
  set(${out} ${cold} PARENT_SCOPE)
endfunction()

# Precompiled-header holders (ULVO_PCH): every target reuses one of them, so the
# heavy Qt headers are compiled once per kind rather than once per target.
# Without ULVO_PCH each file is compiled on its own includes alone. A header is only
# reused with the flags it was made with, so cold code has holders of its own.
function(ulvo_add_pch_holder kind header)
  foreach(suffix "" "_cold")
    if(suffix AND NOT ULVO_COLD_FLAGS)
      continue()
    endif()
    set(holder ulvo_pch_${kind}${suffix})
    add_library(${holder} STATIC ${ULVO_CMAKE_DIR}/pch/empty.cpp)
    target_link_libraries(${holder} PUBLIC ${ARGN})
    target_precompile_headers(${holder} PRIVATE ${ULVO_CMAKE_DIR}/pch/${header})
    if(suffix)
      target_compile_options(${holder} PRIVATE ${ULVO_COLD_FLAG_LIST})
    endif()
  endforeach()
endfunction()
if(ULVO_PCH)
  ulvo_add_pch_holder(core UlvoPchCore.h Qt5::Core Qt5::Network Qt5::Concurrent)
  ulvo_add_pch_holder(widgets UlvoPchWidgets.h Qt5::Core Qt5::Network Qt5::Concurrent Qt5::Gui Qt5::Widgets)
  if(ULVO_BUILD_TESTS)
    ulvo_add_pch_holder(test UlvoPchTest.h Qt5::Core Qt5::Network Qt5::Concurrent Qt5::Gui Qt5::Widgets Qt5::Test)
  endif()
endif()

# Unity builds (ULVO_UNITY): each target compiles its sources in batches of
# ULVO_UNITY_BATCH files, one compiler run per batch. Every run pays again for the
# precompiled header, the instrumented inline Qt code and the debug information of
# the headers, so batching saves much of that repeated work. Sources therefore keep
# their file-local names (anonymous namespaces, statics, hook registrations)
# distinct within a target; a clash shows as a redefinition error in a unity build.
option(ULVO_UNITY "Compile each target's sources in batches (unity build)" OFF)
set(ULVO_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")
function(ulvo_use_unity target)
  if(ULVO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
      UNITY_BUILD_BATCH_SIZE ${ULVO_UNITY_BATCH})
  endif()
endfunction()

# ulvo_use_pch(<target> core|widgets|test): the target reuses that kind's header. It is
# also where a target of cold code takes the cold flags, so that both always match.
function(ulvo_use_pch target kind)
  ulvo_is_cold(cold)
  if(cold)
    target_compile_options(${target} PRIVATE ${ULVO_COLD_FLAG_LIST})
    set(kind ${kind}_cold)
  endif()
  if(ULVO_PCH)
    target_precompile_headers(${target} REUSE_FROM ulvo_pch_${kind})
  endif()
endfunction()

# ulvo_add_resources(<target> NAME <name> QRC <file.qrc> [DEPENDS ...])
# Bundles a resource file into <target>; Q_INIT_RESOURCE(<name>) registers it.
# rcc writes the data straight into an object file (a small placeholder source is
# compiled, then filled), so megabytes of fonts and translations are never parsed
# as C++ array literals. DEPENDS lists build-time inputs of a generated .qrc file.
function(ulvo_add_resources target)
  cmake_parse_arguments(A "" "NAME;QRC" "DEPENDS" ${ARGN})
  get_filename_component(qrc ${A_QRC} ABSOLUTE)
  set(inputs ${qrc} ${A_DEPENDS})
  if(EXISTS ${qrc})
    # The listed files are the bundle's inputs; an edited .qrc file re-runs CMake.
    string(FIND ${qrc} ${CMAKE_BINARY_DIR}/ in_build_tree)
    if(NOT in_build_tree EQUAL 0)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})
    endif()
    get_filename_component(qrc_dir ${qrc} DIRECTORY)
    file(READ ${qrc} qrc_text)
    string(REGEX MATCHALL "<file[^<]+" entries "${qrc_text}")
    foreach(entry IN LISTS entries)
      string(REGEX REPLACE "^<file[^>]*>" "" entry "${entry}")
      string(STRIP "${entry}" entry)
      if(NOT IS_ABSOLUTE ${entry})
        set(entry ${qrc_dir}/${entry})
      endif()
      list(APPEND inputs ${entry})
    endforeach()
  endif()
  set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/qrc_${A_NAME}_placeholder.cpp)
  set(filled ${CMAKE_CURRENT_BINARY_DIR}/qrc_${A_NAME}${CMAKE_CXX_OUTPUT_EXTENSION})
  set(holder ${target}_qrc_${A_NAME})
  add_custom_command(OUTPUT ${placeholder}
    COMMAND Qt5::rcc --name ${A_NAME} --pass 1 --output ${placeholder} ${qrc}
    DEPENDS ${inputs} VERBATIM)
  add_library(${holder} OBJECT ${placeholder})
  set_target_properties(${holder} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${holder} PRIVATE Qt5::Core)
  add_custom_command(OUTPUT ${filled}
    COMMAND Qt5::rcc --name ${A_NAME} --pass 2 --temp $<TARGET_OBJECTS:${holder}> --output ${filled} ${qrc}
    DEPENDS ${holder} $<TARGET_OBJECTS:${holder}> ${inputs} VERBATIM)
  set_source_files_properties(${filled} PROPERTIES EXTERNAL_OBJECT ON GENERATED ON)
  target_sources(${target} PRIVATE ${filled})
endfunction()

# ulvo_tsan_hooks(<executable>): in a ThreadSanitizer tree, the executable takes our
# stand-ins for Qt's out-of-line lock functions (cmake/tsan/TsanQtLocks.cpp), so that
# TSan sees the order our own QMutex and QReadWriteLock establish. Nothing otherwise.
if(ULVO_TSAN)
  add_library(ulvo_tsan_qt_locks OBJECT ${ULVO_CMAKE_DIR}/tsan/TsanQtLocks.cpp ${ULVO_CMAKE_DIR}/tsan/TsanQtTasks.cpp)
  set_target_properties(ulvo_tsan_qt_locks PROPERTIES AUTOMOC OFF)
  target_link_libraries(ulvo_tsan_qt_locks PRIVATE Qt5::Core)
endif()
function(ulvo_tsan_hooks target)
  if(ULVO_TSAN)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:ulvo_tsan_qt_locks>)
    target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  endif()
endfunction()

# The fuzzer's coverage instrumentation (ULVO_FUZZ): what -fsanitize=fuzzer-no-link turns on,
# spelled out, since clang refuses a precompiled header made under another -fsanitize list and
# the libraries share theirs with the tests and benchmarks, which stay without it. The
# string compares stay calls, so that libFuzzer sees their operands. Only the libraries of
# the product and the fuzz targets carry it: tests and benchmarks are never linked into a
# fuzz target, and in them the callbacks are the sanitizer runtime's empty defaults.
set(ULVO_FUZZ_COVERAGE_FLAGS
  -fsanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table,stack-depth
  -fno-builtin-bcmp -fno-builtin-memcmp -fno-builtin-strncmp -fno-builtin-strcmp
  -fno-builtin-strncasecmp -fno-builtin-strcasecmp -fno-builtin-strstr -fno-builtin-strcasestr
  -fno-builtin-memmem)
function(ulvo_fuzz_coverage target)
  if(ULVO_FUZZ)
    file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT here MATCHES "^(tests|bench)(/|$)")
      target_compile_options(${target} PRIVATE ${ULVO_FUZZ_COVERAGE_FLAGS})
    endif()
  endif()
endfunction()

# LAYER places the library in another layer than its folder's (cmake/CheckLayers.cmake); the
# comment above the call says why. SHARED_BY_APPS declares an app's library that other apps
# may link; the comment above says what they share. Without it the layer check refuses a
# link to it from another app's folder.
function(ulvo_add_library name)
  cmake_parse_arguments(A "WIDGETS;SHARED_BY_APPS" "LAYER" "SOURCES;DEPS;RESOURCES" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  if(A_LAYER)
    set_target_properties(${name} PROPERTIES ULVO_LAYER ${A_LAYER})
  endif()
  if(A_SHARED_BY_APPS)
    set_target_properties(${name} PROPERTIES ULVO_SHARED_BY_APPS ON)
  endif()
  ulvo_use_unity(${name})
  ulvo_fuzz_coverage(${name})
  foreach(qrc IN LISTS A_RESOURCES)
    get_filename_component(qrc_name ${qrc} NAME_WE)
    ulvo_add_resources(${name} NAME ${qrc_name} QRC ${qrc})
  endforeach()
  if(A_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt5::Core Qt5::Network Qt5::Concurrent Qt5::Gui Qt5::Widgets)
    ulvo_use_pch(${name} widgets)
  else()
    target_link_libraries(${name} PUBLIC Qt5::Core Qt5::Network Qt5::Concurrent)
    ulvo_use_pch(${name} core)
  endif()
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

# Seconds the long suites take in the sanitizer tree on two cores, and the long classes
# (<executable>.<Class>, measured at -j4 in a clean clone's CI run). ctest runs the costliest
# first, so that on a machine of few cores a run does not end with one long class alone; a
# folder's other classes share its figure. After a run, the figures ctest keeps in
# Testing/Temporary/CTestCostData.txt take over.
set(ULVO_TEST_COSTS test_desktop=480 test_app_camera=300 test_login=160 test_app_door=160 test_program=160
  test_media=140 test_timeline=140 test_app_liveview=140 test_app_user=120 test_app_homemode=100
  test_app_transaction=75 test_network=68 test_punch=64 test_recplayer=59 test_globalstore=50
  test_medialib=49 test_websocket=48 test_app_cms=46 test_twowayaudio=46
  test_push_storms.TestPushStorms=330 test_program.TestSettingsPages=330 test_big_site.TestBigSite=320
  test_notification.TestNotifyPush=250 test_smartsearch.TestDayRecording=245 test_program.TestProgram=235
  test_program.TestDemoPages=185 test_desktop.TestTileSnapshot=150 test_program.TestEditorKeys=145
  test_program.TestLimitedRights=115 test_media.TestHostileSource=73 test_desktop.TestCameraAppsFromList=70
  test_desktop.TestWiring=63 test_app_liveview.TestLiveviewWidget=57 test_desktop.TestDesktop=54
  test_punch.TestPunchWorker=53 test_timeline.TestTimelineSync=50 test_timeline.TestTimelineWindow=44
  test_app_camera.TestCamListWidget=44 test_app_homemode.TestHomeModePush=43
  test_smartsearch.TestSmartSearchEndToEnd=41 test_app_camera.TestCamListActions=40)

# A test runs headless, in its own empty HOME and XDG folders (tests/run-isolated.sh),
# so settings, logs and autostart files never touch the real user's.
# SERVER: the test starts the local test server (tests/server) through UlvoTestServer.
# One executable per folder keeps the links few; CTest has one entry per test class in it,
# <name>.<Class>, each running that class alone (ULVO_TEST_CLASS, tests/support/UlvoTestRunner.h).
# The classes are read from the executable each time it links. ULVO_TEST_PER_CLASS=OFF
# gives one entry per executable instead (fewer processes, no single class alone).
option(ULVO_TEST_PER_CLASS "One CTest entry per test class instead of one per executable" ON)
function(ulvo_add_test name)
  cmake_parse_arguments(A "WIDGETS;SERVER" "TIMEOUT;RESOURCE_LOCK" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  ulvo_use_unity(${name})
  target_link_libraries(${name} PRIVATE Qt5::Core Qt5::Network Qt5::Concurrent Qt5::Gui Qt5::Widgets Qt5::Test ulvo_testsupport ${A_DEPS})
  ulvo_use_pch(${name} test)
  ulvo_tsan_hooks(${name})
  set(runner ${PROJECT_SOURCE_DIR}/tests/run-isolated.sh)
  set(classes_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.classes)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${name}> -DRUNNER=${runner} -DOUT=${classes_file}
            -P ${ULVO_CMAKE_DIR}/UlvoListTestClasses.cmake
    VERBATIM)
  set(exe $<TARGET_FILE:${name}>)
  set(timeout ${A_TIMEOUT})
  if(NOT timeout)
    set(timeout 300)
  endif()
  # QtTest's own watchdog ends a test function after 5 minutes, all its rows together: under
  # load a long table passes that while the entry's time is far from spent. It is a freeze
  # detector like the entry's time-out, so it follows that time-out, half a minute under it
  # (so that its stack dump comes before CTest's kill).
  math(EXPR function_ms "${timeout} * 1000 - 30000")
  if(function_ms LESS 300000)
    set(function_ms 300000)
  endif()
  set(test_env "ULVO_SOURCE_DIR=${PROJECT_SOURCE_DIR};ULVO_BINARY_DIR=${PROJECT_BINARY_DIR};QTEST_FUNCTION_TIMEOUT=${function_ms}")
  set(labels "")
  set(fixtures "")
  # Entries that take a resource of the whole machine (RESOURCE_LOCK <name>) never run beside
  # another holder of it, in ctest or in the stress script.
  set(resource_lock "${A_RESOURCE_LOCK}")
  if(A_SERVER)
    set(labels server)
    set(fixtures envelope_key)
  endif()
  set(per_class OFF)
  if(ULVO_TEST_PER_CLASS)
    set(per_class ON)
  endif()
  set(cost 0)
  set(class_costs "")
  foreach(entry IN LISTS ULVO_TEST_COSTS)
    if(entry MATCHES "^${name}=([0-9]+)$")
      set(cost ${CMAKE_MATCH_1})
    elseif(entry MATCHES "^${name}\\.([A-Za-z0-9_]+)=([0-9]+)$")
      list(APPEND class_costs "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set(entries_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_entries.cmake)
  configure_file(${ULVO_CMAKE_DIR}/UlvoTestEntries.cmake.in ${entries_file}.in @ONLY)
  # The executable's path is known at generate time only.
  file(GENERATE OUTPUT ${entries_file} INPUT ${entries_file}.in)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${entries_file})
endfunction()

function(ulvo_add_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  ulvo_use_unity(${name})
  target_link_libraries(${name} PRIVATE Qt5::Core Qt5::Network Qt5::Concurrent Qt5::Gui Qt5::Widgets ${A_DEPS})
  ulvo_use_pch(${name} widgets)
endfunction()

# A libFuzzer target: the sources define LLVMFuzzerTestOneInput; libFuzzer gives main. Every
# build of the tree compiles the sources, so a change to what they call fails there; the
# executable, which holds most of the client, is linked only when named (scripts/fuzz.sh
# names them all).
function(ulvo_add_fuzz name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  set(objects ${name}_objects)
  add_library(${objects} OBJECT ${A_SOURCES})
  target_link_libraries(${objects} PRIVATE Qt5::Core Qt5::Network Qt5::Concurrent Qt5::Gui ${A_DEPS})
  ulvo_fuzz_coverage(${objects})
  ulvo_use_pch(${objects} core)
  add_executable(${name} EXCLUDE_FROM_ALL $<TARGET_OBJECTS:${objects}>)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE Qt5::Core Qt5::Network Qt5::Concurrent Qt5::Gui ${A_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
