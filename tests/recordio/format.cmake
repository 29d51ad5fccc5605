# The format side of the record layer: parsing, editing, format-directed writing and reading.
add_executable(recordio_format_test
  "${CMAKE_CURRENT_LIST_DIR}/format_items_test.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/edit_test.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/write_formatted_test.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/read_formatted_test.cpp")
target_link_libraries(recordio_format_test PRIVATE recordio GTest::gtest_main)
gtest_discover_tests(recordio_format_test DISCOVERY_MODE PRE_TEST)
