# add_unit_test(NAME SOURCES file... LIBRARIES lib... [OWN_MAIN]): one GoogleTest program whose
# tests CTest discovers before it runs them. OWN_MAIN: the sources hold main (a test program that
# connects scratch units first, say); otherwise GoogleTest's own main is linked.
function(add_unit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OWN_MAIN" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  if(arg_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
