# Editing of report fields against std::to_chars of the same values.
add_executable(edit_bench "${CMAKE_CURRENT_LIST_DIR}/edit_bench.cpp")
target_link_libraries(edit_bench PRIVATE recordio benchmark::benchmark)
