# zopteran_layer_headers(<target> <layer>): <target>, and every target that
# links it, reaches the headers of src/<layer> as "<layer>/x.h" and no other
# folder of src/. Each layer has an include root of its own that holds only a
# link named <layer> to src/<layer>, so a header of a layer the target does not
# link is not found at all and an upward include fails to compile. A link
# rather than a copy, so that headers added or edited later are seen as they are.
# A room of a layer is named as its folder under src/ ("ui/look") and reached
# as "ui/look/x.h" alike, from a root that holds only that room.
function(zopteran_layer_headers target layer)
  string(REPLACE "/" "_" root_name ${layer})
  set(root ${PROJECT_BINARY_DIR}/include/${root_name})
  set(folder ${PROJECT_SOURCE_DIR}/src/${layer})
  set(linked "")
  if(IS_SYMLINK ${root}/${layer})
    file(READ_SYMLINK ${root}/${layer} linked)
  endif()
  # Made again when the build folder was first configured for another checkout.
  if(NOT linked STREQUAL folder)
    file(REMOVE ${root}/${layer})
    get_filename_component(parent ${root}/${layer} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${folder} ${root}/${layer} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
