# zopteran_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [GUI]
#                   [TIMEOUT <seconds>])
#
# TIMEOUT bounds each test of the binary: a hang fails under its own name in
# that time, not after ctest's 25 minutes. Unless given, ZOPTERAN_TEST_TIMEOUT
# of the calling folder holds, and 300 s where that is not set.
#
# Every test is a GoogleTest binary. GUI tests run on Qt's offscreen platform,
# one at a time, labelled "ui", through run_ui_test.sh; the others are listed
# case by case.
set(ZOPTERAN_RUN_UI_TEST ${CMAKE_CURRENT_LIST_DIR}/run_ui_test.sh)
function(zopteran_add_test)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
    if(ZOPTERAN_TEST_TIMEOUT)
      set(T_TIMEOUT ${ZOPTERAN_TEST_TIMEOUT})
    endif()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME}
    PRIVATE ${T_LIBS} zopteran_test_support GTest::gtest GTest::gmock zopteran_flags)
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE zopteran_ui_test_main)
    # In a home of its own in the build folder; a skip is reported as a skip.
    add_test(NAME ${T_NAME}
      COMMAND bash ${ZOPTERAN_RUN_UI_TEST} ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}.home
              $<TARGET_FILE:${T_NAME}>)
    set_tests_properties(${T_NAME} PROPERTIES
      LABELS "ui;${T_LABELS}"
      RUN_SERIAL TRUE
      TIMEOUT ${T_TIMEOUT}
      SKIP_RETURN_CODE 77
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "unit;${T_LABELS}" TIMEOUT ${T_TIMEOUT})
  endif()
endfunction()
