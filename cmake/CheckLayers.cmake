# The library layers and their check, run once every target is defined:
#
#   ulvo_check_layers(ROOT <dir> [REPORT] [EDGES <file>])
#
# Every library target whose folder lies under ROOT gets a layer: its folder's (the longest
# prefix in ULVO_LAYER_FOLDERS), unless its ulvo_add_library call gives another (LAYER, with
# the reason in a comment above the call). A library may link libraries of its own layer and
# of those below it, never one above, and no libraries may link each other around a circle
# (static libraries would still link, so nothing else notices). A library of one app's folder
# (main/app/<App>) links another app's library only when that one is declared shared
# (SHARED_BY_APPS). A source includes only headers of its own library and of the libraries
# its library reaches through its links (cmake/CheckLayerIncludes.py): an include
# without its link would build while the link happened to come from elsewhere, and an
# upward include is an upward link in all but name. A source of one app's library includes a
# header of another app's library only when that library is itself declared shared (or given
# a lower layer): a shared library that links it would otherwise open all it reaches. Every
# header of the folders in ULVO_LISTED_HEADER_FOLDERS that any source of the tree includes
# (tests, benchmarks and fuzz targets too) is listed by a library, since an include of a
# header no library lists could not be judged. The check names each offence and fails the configure step.
# REPORT lists and counts the offences instead of failing on them; EDGES writes every link
# between layered libraries to a file, one "<from> <layer> <to> <layer>" a line.
#
# What a lower layer needs from above is a hook that the program installs at start-up.
# Targets outside the listed folders (tests, benchmarks, fuzz targets, the precompiled-
# header holders) are not layered.

# Lowest first. The widget library sits under the media library: the players and video
# views are widgets, while the widgets that show media (on-screen panels, fisheye views)
# are given the media layer where they are defined.
set(ULVO_LAYERS platform lib gui media misc app desktop)
set(ULVO_LAYER_INCLUDES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayerIncludes.py)
# The folders (from the top) whose included headers must each be listed by a library.
set(ULVO_LISTED_HEADER_FOLDERS gui lib main media platform)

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

# The layer of <target> into <out>; "" for a target the layers do not cover.
function(ulvo_target_layer target root out)
  get_target_property(given ${target} ULVO_LAYER)
  if(given)
    set(${out} ${given} PARENT_SCOPE)
    return()
  endif()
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
  set(manifest "build ${CMAKE_BINARY_DIR}\n")
  foreach(folder IN LISTS ULVO_LISTED_HEADER_FOLDERS)
    string(APPEND manifest "listed ${folder}\n")
  endforeach()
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
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH here ${A_ROOT} ${dir})
    set(app_${target} "")
    if(here MATCHES "^main/app/([^/]+)")
      set(app_${target} ${CMAKE_MATCH_1})
    endif()
    get_target_property(shared ${target} ULVO_SHARED_BY_APPS)
    set(shared_${target} ${shared})
    string(APPEND manifest "lib ${target} ${rank}\n")
    # An app's library that the other apps may reach into: declared shared, or given a layer
    # below the apps'. The include half applies the link rule to what is included.
    if(app_${target})
      set(open 0)
      if(shared OR NOT layer STREQUAL "app")
        set(open 1)
      endif()
      string(APPEND manifest "app ${target} ${app_${target}} ${open}\n")
    endif()
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<" OR source MATCHES "^${CMAKE_BINARY_DIR}")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${source})
        set(source ${dir}/${source})
      endif()
      string(APPEND manifest "src ${target} ${source}\n")
    endforeach()
  endforeach()

  set(upward "")
  set(crossing "")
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
      string(APPEND manifest "link ${target} ${link}\n")
      if(rank_${link} GREATER rank_${target})
        list(APPEND upward "${target} (layer ${layer_${target}}) links ${link} (layer ${layer_${link}})")
      elseif(app_${target} AND app_${link} AND NOT app_${target} STREQUAL app_${link}
             AND layer_${link} STREQUAL "app" AND NOT shared_${link})
        set(line "${target} of the ${app_${target}} app links ${link} of the ${app_${link}} app,")
        list(APPEND crossing "${line} which is not SHARED_BY_APPS")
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
  # Includes: a script reads every layered source's quoted includes against the manifest of
  # libraries, their sources and links.
  set(includes "")
  find_package(Python3 COMPONENTS Interpreter QUIET)
  if(Python3_Interpreter_FOUND)
    set(manifest_file ${CMAKE_BINARY_DIR}/ulvo-layer-manifest.txt)
    file(WRITE ${manifest_file} "${manifest}")
    execute_process(COMMAND ${Python3_EXECUTABLE} ${ULVO_LAYER_INCLUDES_SCRIPT} ${manifest_file} ${A_ROOT}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 AND NOT rc EQUAL 1)
      message(FATAL_ERROR "Layer check: the include check could not run (${rc}):\n${err}")
    endif()
    string(REGEX REPLACE "\n$" "" out "${out}")
    if(out)
      string(REPLACE "\n" ";" includes "${out}")
    endif()
  else()
    message(WARNING "Layer check: no Python 3, so the libraries' includes are not checked")
  endif()

  list(LENGTH libs lib_count)
  list(LENGTH crossing crossing_count)
  list(LENGTH includes include_count)
  if(A_REPORT)
    foreach(line IN LISTS crossing includes)
      message(STATUS "Layer check: ${line}")
    endforeach()
    foreach(line IN LISTS upward)
      message(STATUS "Layer check: ${line}")
    endforeach()
    foreach(line IN LISTS circles)
      message(STATUS "Layer check: circle ${line}")
    endforeach()
    message(STATUS "Layer check: ${lib_count} libraries, ${upward_count} upward links, "
      "${crossing_count} links to another app's library not shared, ${include_count} includes without their link "
      "or of a header no library lists")
    return()
  endif()
  set(text "")
  foreach(line IN LISTS upward)
    string(APPEND text "\n  ${line}")
  endforeach()
  foreach(line IN LISTS circles)
    string(APPEND text "\n  circle: ${line}")
  endforeach()
  foreach(line IN LISTS crossing includes)
    string(APPEND text "\n  ${line}")
  endforeach()
  if(text)
    list(JOIN ULVO_LAYERS " < " order)
    message(FATAL_ERROR "Layer check failed (layers ${order}; a library's LAYER and SHARED_BY_APPS "
      "are given in its ulvo_add_library call):${text}\nA library links only its own layer and those "
      "below it: what a lower library needs from above goes through a hook installed at start-up. "
      "An app links or includes another app's library only where that one is declared shared, and a "
      "source includes only headers of the libraries its own links reach, each listed by its library.")
  endif()
  message(STATUS "Layer check: ${lib_count} libraries, no upward link, no circle, no link to an "
    "app's library that is not shared, no include without its link or of a header no library lists")
endfunction()
