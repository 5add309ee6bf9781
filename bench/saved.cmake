# Loading 9000 saved people from the settings store and listing them in the
# list window, on the offscreen platform.
add_executable(bench_saved saved_bench.cpp)
target_link_libraries(bench_saved PRIVATE velmora_app velmora_art benchmark::benchmark SQLite::SQLite3)
target_compile_definitions(bench_saved PRIVATE VELMORA_PROGRAM_DIR="${VELMORA_PROGRAM_DIR}")
