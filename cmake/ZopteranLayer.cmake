# zopteran_layer_headers(<target> <layer> [HEADERS <file>...]): <target>, and
# every target that links it, reaches the headers of src/<layer> as
# "<layer>/x.h" and no other folder of src/. Each library has an include
# root of its own, so a header of a library the target does not link is not
# found at all and an upward include fails to compile. Links rather than
# copies, so that headers edited later are seen as they are.
#
# Without HEADERS the library is its folder: the root holds a link named
# <layer> to src/<layer>, and every header there is the library's. A room of
# a layer is named as its folder under src/ ("ui/look") and reached as
# "ui/look/x.h" alike, from a root that holds only that room.
#
# Where libraries share a folder (platform, app), each names its own headers:
# its root holds a link to each of them alone, so a library that links one of
# them reaches only that one's headers.
#
# Every library given here is remembered, with its headers, for the header
# check and the link-arrow check (ZopteranChecks.cmake).
function(zopteran_layer_headers target layer)
  cmake_parse_arguments(L "" "" "HEADERS" ${ARGN})
  set(folder ${PROJECT_SOURCE_DIR}/src/${layer})
  if(L_HEADERS)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    set(wanted "")
    foreach(header IN LISTS L_HEADERS)
      if(NOT EXISTS ${folder}/${header})
        message(FATAL_ERROR "${target}: no header src/${layer}/${header}")
      endif()
      zopteran_link_once(${folder}/${header} ${root}/${layer}/${header})
      list(APPEND wanted ${root}/${layer}/${header})
    endforeach()
    # A header the library no longer names is no longer reached through it.
    file(GLOB present LIST_DIRECTORIES false ${root}/${layer}/*)
    foreach(link IN LISTS present)
      if(NOT link IN_LIST wanted)
        file(REMOVE ${link})
      endif()
    endforeach()
    list(TRANSFORM L_HEADERS PREPEND ${folder}/ OUTPUT_VARIABLE headers)
  else()
    string(REPLACE "/" "_" root_name ${layer})
    set(root ${PROJECT_BINARY_DIR}/include/${root_name})
    zopteran_link_once(${folder} ${root}/${layer})
    file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  endif()
  target_include_directories(${target} PUBLIC ${root})
  set_property(TARGET ${target} PROPERTY ZOPTERAN_LAYER ${layer})
  set_property(TARGET ${target} PROPERTY ZOPTERAN_HEADERS ${headers})
  set_property(GLOBAL APPEND PROPERTY ZOPTERAN_LIBRARIES ${target})
endfunction()

# zopteran_link_once(<to> <link>): <link> a symbolic link to <to>, made again
# when the build folder was first configured for another checkout.
function(zopteran_link_once to link)
  set(linked "")
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} linked)
  endif()
  if(NOT linked STREQUAL to)
    file(REMOVE ${link})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${to} ${link} SYMBOLIC)
  endif()
endfunction()
