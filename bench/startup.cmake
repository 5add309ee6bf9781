# Start-up: the program to its first painted main window, against two floors
# measured the same way: an empty window of the same size, and that window with
# labels in the program's fonts.
add_executable(bench_startup_velmora startup_velmora.cpp)
target_link_libraries(bench_startup_velmora PRIVATE velmora_app velmora_art)
add_executable(bench_startup_empty startup_empty.cpp)
target_link_libraries(bench_startup_empty PRIVATE Qt6::Widgets)
# The labelled floor takes the program's look from its source, not its library,
# so that it links Qt Widgets alone.
add_executable(bench_startup_labels startup_labels.cpp ${CMAKE_SOURCE_DIR}/platform/widgets/fonts.cpp)
target_link_libraries(bench_startup_labels PRIVATE Qt6::Widgets)
add_executable(bench_startup startup_bench.cpp)
target_link_libraries(bench_startup PRIVATE benchmark::benchmark)
add_dependencies(bench_startup bench_startup_velmora bench_startup_empty bench_startup_labels)
target_compile_definitions(bench_startup PRIVATE
  VELMORA_BENCH_DIR="$<TARGET_FILE_DIR:bench_startup_velmora>")
