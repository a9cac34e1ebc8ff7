# zopteran_check_headers(): every header of src/ compiles on its own. For
# each library given to zopteran_layer_headers, a library of one-line
# sources, one per header of it ("#include "<layer>/x.h""), built with the
# project's warnings and linked to that library alone for its include roots:
# a header that leans on an include its includer happened to make first, or
# on a library its own does not link, breaks the build. A header of src/
# that no library names is an error too, so none is left unchecked.
function(zopteran_check_headers)
  get_property(libraries GLOBAL PROPERTY ZOPTERAN_LIBRARIES)
  set(checked "")
  foreach(library IN LISTS libraries)
    get_target_property(layer ${library} ZOPTERAN_LAYER)
    get_target_property(headers ${library} ZOPTERAN_HEADERS)
    if(NOT headers)
      continue()
    endif()
    set(sources "")
    foreach(header IN LISTS headers)
      get_filename_component(name ${header} NAME_WE)
      set(source ${PROJECT_BINARY_DIR}/header_check/${library}/${name}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${layer}/${name}.h\"\n")
      list(APPEND sources ${source})
      list(APPEND checked ${header})
    endforeach()
    add_library(${library}_header_check OBJECT ${sources})
    set_target_properties(${library}_header_check PROPERTIES AUTOMOC OFF)
    target_link_libraries(${library}_header_check PRIVATE ${library} zopteran_flags)
  endforeach()

  # Without the windows their headers are not built, so not checked either.
  if(ZOPTERAN_BUILD_UI)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h)
    foreach(header IN LISTS all)
      if(NOT header IN_LIST checked)
        file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${header})
        message(FATAL_ERROR "${shown} belongs to no library: name it in its folder's "
                            "zopteran_layer_headers so that the header check compiles it")
      endif()
    endforeach()
  endif()
endfunction()
