# femtool solve's result stages on a million cells (results_bench.cpp); the whole benchmark
# against the peers is bench/solve/run.sh.
if(TARGET femtool_results)
  add_executable(results_bench "${CMAKE_CURRENT_LIST_DIR}/results_bench.cpp")
  target_link_libraries(results_bench PRIVATE femtool_results)
endif()
