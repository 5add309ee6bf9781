# The summary report of one reading, built and shown on the offscreen platform.
add_executable(bench_summary ${CMAKE_CURRENT_LIST_DIR}/summary_bench.cpp)
target_link_libraries(bench_summary PRIVATE velmora_app velmora_art benchmark::benchmark)
# The documents lie in the program's folder, not beside the benchmark.
target_compile_definitions(bench_summary PRIVATE VELMORA_PROGRAM_DIR="${VELMORA_PROGRAM_DIR}")
