# The library layers and their check, run once every target is defined:
#
#   ulvo_check_layers(ROOT <dir> [REPORT] [EDGES <file>])
#
# Every library target whose folder lies under ROOT gets a layer: its folder's (the longest
# prefix in ULVO_LAYER_FOLDERS), unless ULVO_LAYER_ROLES names it. A library may link
# libraries of its own layer and of those below it, never one above, and no libraries may
# link each other around a circle (static libraries would still link, so nothing else
# notices). The check names each offending link and fails the configure step.
# REPORT lists and counts the links that go upward instead of failing on them; EDGES writes
# every link between layered libraries to a file, one "<from> <layer> <to> <layer>" a line.
#
# What a lower layer needs from above is a hook that the program installs at start-up.
# Targets outside the listed folders (tests, benchmarks, fuzz targets, the precompiled-
# header holders) are not layered.

# Lowest first. The widget library sits under the media library: the players and video
# views are widgets, while the widgets that show media (on-screen panels, fisheye views)
# are placed by role below.
set(ULVO_LAYERS platform lib gui media misc app desktop)

set(ULVO_LAYER_FOLDERS
  platform=platform
  dupfromtq=lib
  lib=lib
  resources=lib
  gui=gui
  media=media
  main/misc=misc
  main/app=app
  main/desktop=desktop
  tools=desktop
)

# Libraries whose role puts them in another layer than their folder: "<target regex>=<layer>",
# each with its reason.
set(ULVO_LAYER_ROLES
  # The logger, the start-up hook registry and the text table: every library logs, installs
  # hooks and names texts, the platform stand-ins included.
  "ulvo_debug|ulvo_hook_registry|ulvo_text=platform"
  # The program's static tables are read by apps and the help; they need no more than the
  # services.
  "ulvo_core_tables=lib"
  # Login cryptography: plain functions of the media library's folder that the stores use.
  "ulvo_logincrypto=lib"
  # The task-queue poll stands in for the push channel when its socket is down.
  "ulvo_taskqueue=gui"
  # Services that show the widget library's message boxes, masks and fields.
  "ulvo_network_widgets|ulvo_tools_password|ulvo_tools_ux=gui"
  # The renderers' frame types and the layout fetcher: the media library draws and reads
  # layouts through them.
  "ulvo_gpu_common|ulvo_view_fetcher=media"
  # Client services play through the media engine; the stores and the server-state helpers
  # read stream cookies and fetched layouts through the media library.
  "ulvo_aodevice|ulvo_audioplayers|ulvo_twowayaudio|ulvo_mediainfo|ulvo_joystick|ulvo_update=media"
  "ulvo_stores|ulvo_tools_server=media"
  # The on-screen panels belong with the video tiles and read camera status.
  "ulvo_gui_osd=media"
  # The source tree and its combo boxes list layouts through the layout editor's list.
  "ulvo_gui_tree|ulvo_gui_srccombo=misc"
  # The desktop's parts that every app uses: downloads, the Messages column, shortcuts.
  "ulvo_download|ulvo_taskqueue_window|ulvo_shortcut_delegate=misc"
  # Parts of apps that the shared tiles, players and the layout editor show: layout cells,
  # the PTZ pad, the intercom panel, live POS text, alert icon rules, recording rows, e-map
  # icons, door texts, video-wall layouts.
  "ulvo_liveview_cells|ulvo_liveview_ptz|ulvo_app_intercom_panel|ulvo_transaction_live=misc"
  "ulvo_liveview_iconrules|ulvo_app_recording_rows|ulvo_app_emap_icons|ulvo_app_door_texts|ulvo_viewdeck_models=misc"
  # The layout editor edits timeline layouts in the timeline's own view.
  "ulvo_layouteditor=app"
  # The window manager with the app module interface, and the mini widgets of the apps:
  # apps register through them, and the desktop above links every app.
  "ulvo_taskbar|ulvo_desktop_widgets=app"
)

# The layer of <target> into <out>; "" for a target the layers do not cover.
function(ulvo_target_layer target root out)
  foreach(entry IN LISTS ULVO_LAYER_ROLES)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 pattern)
    list(GET pair 1 role_layer)
    if(target MATCHES "^(${pattern})$")
      set(${out} ${role_layer} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH here ${root} ${dir})
  set(layer "")
  set(best_len 0)
  foreach(entry IN LISTS ULVO_LAYER_FOLDERS)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 prefix)
    list(GET pair 1 folder_layer)
    if(here STREQUAL prefix OR here MATCHES "^${prefix}/")
      string(LENGTH ${prefix} len)
      if(len GREATER best_len)
        set(best_len ${len})
        set(layer ${folder_layer})
      endif()
    endif()
  endforeach()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# All targets defined in <dir> and below it.
function(ulvo_collect_targets dir out)
  get_property(here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    ulvo_collect_targets(${sub} below)
    list(APPEND here ${below})
  endforeach()
  set(${out} ${here} PARENT_SCOPE)
endfunction()

# The targets that <target> links directly: its own link list and, for an interface
# library, the list it hands on.
function(ulvo_direct_links target out)
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(own ${target} LINK_LIBRARIES)
    if(own)
      list(APPEND links ${own})
    endif()
  endif()
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND links ${iface})
  endif()
  set(result "")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" link "${link}")
    if(TARGET "${link}")
      list(APPEND result ${link})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(ulvo_check_layers)
  cmake_parse_arguments(A "REPORT" "ROOT;EDGES" "" ${ARGN})
  if(NOT A_ROOT)
    message(FATAL_ERROR "ulvo_check_layers: ROOT is required")
  endif()
  ulvo_collect_targets(${A_ROOT} all)
  set(libs "")
  foreach(target IN LISTS all)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "_LIBRARY$")
      continue()
    endif()
    ulvo_target_layer(${target} ${A_ROOT} layer)
    if(layer STREQUAL "")
      continue()
    endif()
    list(FIND ULVO_LAYERS ${layer} rank)
    if(rank EQUAL -1)
      message(FATAL_ERROR "Layer check: ${target} is given the unknown layer '${layer}'")
    endif()
    list(APPEND libs ${target})
    set(rank_${target} ${rank})
    set(layer_${target} ${layer})
  endforeach()

  set(upward "")
  set(edge_lines "")
  foreach(target IN LISTS libs)
    ulvo_direct_links(${target} links)
    set(edges "")
    foreach(link IN LISTS links)
      if(NOT DEFINED rank_${link} OR link STREQUAL target)
        continue()
      endif()
      list(APPEND edges ${link})
      string(APPEND edge_lines "${target} ${layer_${target}} ${link} ${layer_${link}}\n")
      if(rank_${link} GREATER rank_${target})
        list(APPEND upward "${target} (layer ${layer_${target}}) links ${link} (layer ${layer_${link}})")
      endif()
    endforeach()
    set(edges_${target} "${edges}")
  endforeach()
  if(A_EDGES)
    file(WRITE ${A_EDGES} "${edge_lines}")
  endif()

  # Circles: a depth-first walk that keeps its path; a link back into the path closes one.
  # Iterative, so that a long chain of libraries needs no deep recursion.
  set(circles "")
  foreach(start IN LISTS libs)
    if(DEFINED state_${start})
      continue()
    endif()
    set(path ${start})
    set(state_${start} open)
    set(next_${start} 0)
    while(path)
      list(GET path -1 node)
      list(LENGTH edges_${node} count)
      if(next_${node} LESS count)
        list(GET edges_${node} ${next_${node}} child)
        math(EXPR next_${node} "${next_${node}} + 1")
        if(NOT DEFINED state_${child})
          set(state_${child} open)
          set(next_${child} 0)
          list(APPEND path ${child})
        elseif(state_${child} STREQUAL "open")
          list(FIND path ${child} at)
          list(SUBLIST path ${at} -1 loop)
          list(APPEND loop ${child})
          list(JOIN loop " -> " loop_text)
          list(APPEND circles "${loop_text}")
        endif()
      else()
        set(state_${node} done)
        list(POP_BACK path)
      endif()
    endwhile()
  endforeach()

  list(LENGTH upward upward_count)
  list(LENGTH libs lib_count)
  if(A_REPORT)
    foreach(line IN LISTS upward)
      message(STATUS "Layer check: ${line}")
    endforeach()
    foreach(line IN LISTS circles)
      message(STATUS "Layer check: circle ${line}")
    endforeach()
    message(STATUS "Layer check: ${lib_count} libraries, ${upward_count} upward links")
    return()
  endif()
  set(text "")
  foreach(line IN LISTS upward)
    string(APPEND text "\n  ${line}")
  endforeach()
  foreach(line IN LISTS circles)
    string(APPEND text "\n  circle: ${line}")
  endforeach()
  if(text)
    list(JOIN ULVO_LAYERS " < " order)
    message(FATAL_ERROR "Layer check failed (layers ${order}, roles in cmake/CheckLayers.cmake):"
      "${text}\nA library links only its own layer and those below it: what a lower library "
      "needs from above goes through a hook installed at start-up.")
  endif()
  message(STATUS "Layer check: ${lib_count} libraries, no upward link, no circle")
endfunction()
