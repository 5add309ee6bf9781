// Wall time from process start to the first painted window, per program.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

void RunOnce(benchmark::State& state, const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        state.SkipWithError("cannot start the program");
        return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the program failed");
}

void Start(benchmark::State& state, const char* name, std::vector<std::string> args) {
    // Each run gets private settings and runtime folders, like a fresh login.
    char tmpl[] = "/tmp/velmora-bench-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    setenv("XDG_CONFIG_HOME", dir, 1);
    setenv("XDG_RUNTIME_DIR", dir, 1);
    if (!getenv("QT_QPA_PLATFORM") && !getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string program = std::string(VELMORA_BENCH_DIR) + "/" + name;
    for (auto _ : state) RunOnce(state, program, args);
}

void BM_EmptyWindow(benchmark::State& s) { Start(s, "bench_startup_empty", {}); }
void BM_VelmoraWithoutSplash(benchmark::State& s) { Start(s, "bench_startup_velmora", {"/s"}); }
void BM_VelmoraWithSplash(benchmark::State& s) { Start(s, "bench_startup_velmora", {}); }

}  // namespace

BENCHMARK(BM_EmptyWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_VelmoraWithoutSplash)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_VelmoraWithSplash)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_MAIN();
