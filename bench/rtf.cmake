# The rich-text box: loading and laying out large documents, on the offscreen platform.
add_executable(bench_rtf ${CMAKE_CURRENT_LIST_DIR}/rtf_bench.cpp)
target_link_libraries(bench_rtf PRIVATE velmora_platform benchmark::benchmark)
