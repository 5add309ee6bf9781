# Start-up: the program to its first painted main window, against an empty
# window of the same size measured the same way.
add_executable(bench_startup_velmora startup_velmora.cpp)
target_link_libraries(bench_startup_velmora PRIVATE velmora_app velmora_art)
add_executable(bench_startup_empty startup_empty.cpp)
target_link_libraries(bench_startup_empty PRIVATE Qt6::Widgets)
add_executable(bench_startup startup_bench.cpp)
target_link_libraries(bench_startup PRIVATE benchmark::benchmark)
target_compile_definitions(bench_startup PRIVATE
  VELMORA_BENCH_DIR="$<TARGET_FILE_DIR:bench_startup_velmora>")
