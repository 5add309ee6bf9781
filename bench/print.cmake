# Printing the summary report and a tall document to PDF files, through the
# printing module, on the offscreen platform.
add_executable(bench_print ${CMAKE_CURRENT_LIST_DIR}/print_bench.cpp)
target_link_libraries(bench_print PRIVATE velmora_app velmora_art Qt6::PrintSupport benchmark::benchmark)
target_compile_definitions(bench_print PRIVATE VELMORA_PROGRAM_DIR="${VELMORA_PROGRAM_DIR}")
# The queue's benchmark runs a print scheduler of its own, as the tests do.
target_include_directories(bench_print PRIVATE ${CUPS_INCLUDE_DIR})
target_link_libraries(bench_print PRIVATE ${CUPS_LIBRARY})
