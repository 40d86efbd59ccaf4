# cmake -DULVO_SOURCE_DIR=<tree> -DMANIFEST=<the configure step's layer manifest> -DPYTHON=<python3>
#       -DWORK_DIR=<dir> -P TestLayerPlants.cmake
# Checks planted sources (tests/cmake/layers/plants) as sources of the client's own libraries,
# against the links the client's configure step found: each plant must fail the include check
# with its reason. So a library that comes to reach what it should not (an app module that
# links the window manager's library again, the archiving app the camera batch wizards, the
# layout editor the timeline window) fails here, though the fixture tree still passes.
set(plants ${ULVO_SOURCE_DIR}/tests/cmake/layers/plants)
# A folder of this run's own under WORK_DIR: runs side by side never share one.
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND mktemp -d ${WORK_DIR}/run.XXXXXX OUTPUT_VARIABLE WORK_DIR OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "no work folder of its own under ${WORK_DIR}")
endif()
set(failures "")
# library, plant, text the output must hold
set(cases
  "ulvo_log_module|LogModuleWinMgr.cpp|LogModuleWinMgr.cpp:1 \\(ulvo_log_module\\) includes \"main/desktop/TaskBar/DesktopWinMgr.h\" of ulvo_taskbar, a library of a higher layer"
  "ulvo_app_archiving|ArchivingCameraWizard.cpp|ArchivingCameraWizard.cpp:1 \\(ulvo_app_archiving\\) includes \"main/app/Camera/Batch/CamBatchEditWizard.h\" of ulvo_camera_batch, a library it neither links nor reaches"
  "ulvo_layouteditor|LayoutEditorTimeline.cpp|LayoutEditorTimeline.cpp:1 \\(ulvo_layouteditor\\) includes \"main/app/Timeline/TimelineWidget.h\" of ulvo_app_timeline, a library of a higher layer")
file(READ ${MANIFEST} manifest)
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 lib)
  list(GET fields 1 plant)
  list(GET fields 2 want_text)
  if(NOT manifest MATCHES "(^|\n)lib ${lib} ")
    list(APPEND failures "${plant}: the manifest names no library ${lib}")
    continue()
  endif()
  set(planted ${WORK_DIR}/manifest-${plant}.txt)
  file(WRITE ${planted} "${manifest}src ${lib} ${plants}/${plant}\n")
  execute_process(COMMAND ${PYTHON} ${ULVO_SOURCE_DIR}/cmake/CheckLayerIncludes.py ${planted} ${ULVO_SOURCE_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1)
    list(APPEND failures "${plant}: include check result ${rc}, expected 1 (an offence)\n${out}${err}")
  elseif(NOT "${out}" MATCHES "${want_text}")
    list(APPEND failures "${plant}: output lacks '${want_text}'\n${out}${err}")
  endif()
  file(REMOVE ${planted})
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "layer plants: every planted include caught")
