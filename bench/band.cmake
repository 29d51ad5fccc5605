# Benchmarks of the band solver (side by side with LAPACK's spbsv when the library is found)
# and of umbrik's consolidation time stepping. Built in CI, run only by `make bench`.
add_executable(band_bench ${CMAKE_CURRENT_LIST_DIR}/band_bench.cpp)
target_link_libraries(band_bench PRIVATE bandsolve benchmark::benchmark)
find_library(FESUITE_LAPACK_LIBRARY NAMES lapack)
if(FESUITE_LAPACK_LIBRARY)
  target_link_libraries(band_bench PRIVATE ${FESUITE_LAPACK_LIBRARY})
  target_compile_definitions(band_bench PRIVATE FESUITE_HAVE_LAPACK=1)
else()
  message(STATUS "LAPACK not found: band_bench runs without the spbsv comparison")
endif()

add_executable(consolidation_bench ${CMAKE_CURRENT_LIST_DIR}/consolidation_bench.cpp)
target_link_libraries(consolidation_bench PRIVATE onedim benchmark::benchmark)
