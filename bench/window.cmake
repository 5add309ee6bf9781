# One whole reading through the main window, on the offscreen platform.
add_executable(bench_window window_bench.cpp)
target_link_libraries(bench_window PRIVATE velmora_app velmora_art benchmark::benchmark)
target_compile_definitions(bench_window PRIVATE VELMORA_PROGRAM_DIR="${VELMORA_PROGRAM_DIR}")
