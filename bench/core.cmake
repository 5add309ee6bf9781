# One whole reading through the calculation core.
add_executable(bench_core ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp)
target_link_libraries(bench_core PRIVATE velmora_calc benchmark::benchmark_main)
