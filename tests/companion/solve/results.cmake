# femtool solve's results: the binary VTU and its blocks, the result files, and the binary VTU
# of every example read back by meshio beside the ASCII one (included from tests/companion/).
if(NOT TARGET femtool_results)
  return()
endif()
set(results_dir "${CMAKE_CURRENT_LIST_DIR}")
add_unit_test(femtool_results_test
  SOURCES ${results_dir}/vtu_binary_test.cpp ${results_dir}/result_files_test.cpp
  LIBRARIES femtool_results)
add_executable(vtu_pair ${results_dir}/vtu_pair.cpp)
target_link_libraries(vtu_pair PRIVATE femtool_results)
if(DEBIAN_PYTHON AND NOT meshio_missing)
  add_test(NAME companion.solve.vtu_meshio
           COMMAND "${DEBIAN_PYTHON}" "${results_dir}/vtu_meshio.py" "$<TARGET_FILE:vtu_pair>"
                   "${PROJECT_SOURCE_DIR}/examples")
endif()
if(TARGET femtool_draw)
  add_unit_test(femtool_large_plot_test SOURCES ${results_dir}/large_plot_test.cpp
                ${PROJECT_SOURCE_DIR}/companion/commands/leak_hooks.cpp LIBRARIES femtool_draw)
endif()
if(TARGET femtool_solve AND DEBIAN_PYTHON AND NOT meshio_missing)
  add_test(NAME companion.solve.results
           COMMAND "${DEBIAN_PYTHON}" "${results_dir}/solve_results.py" "$<TARGET_FILE:femtool>"
                   "${PROJECT_SOURCE_DIR}/examples")
endif()
