// Whole-process start-up, from spawning the program to its first painted
// window and exit: wall time and peak resident memory per program, and Velmora
// against two floors measured in pairs within one run (an empty window of the
// main window's size, and the same window with labels in the program's fonts).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double seconds = 0;
    double cpuSeconds = 0;  // user and system time together
    double peakMiB = 0;
};

Run RunOnce(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    // The programs' own chatter (the offscreen platform's notes) stays out of the report;
    // a failure shows in the exit status.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::string MakeFolder(const std::string& parent) {
    std::string path = parent + "/velmora-bench-XXXXXX";
    if (!mkdtemp(path.data())) return std::string();
    static std::vector<std::string> made;
    if (made.empty()) std::atexit([] {
        for (const std::string& dir : made) std::filesystem::remove_all(dir);
    });
    made.push_back(path);
    return path;
}

// Each benchmark gets private settings and runtime folders, like a fresh login.
// A login's runtime folder lies on a memory file system (/run/user/<uid>), where
// the instance lock's file costs no disk write; the private one is made inside
// the session's own, or on /dev/shm, never on the disk under /tmp.
void PrivateFolders() {
    static const std::string config = MakeFolder("/tmp");
    static const std::string runtime = [] {
        const char* session = getenv("XDG_RUNTIME_DIR");
        std::string dir = session ? MakeFolder(session) : std::string();
        return dir.empty() ? MakeFolder("/dev/shm") : dir;
    }();
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    if (!getenv("QT_QPA_PLATFORM") && !getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

std::string Path(const char* name) { return std::string(VELMORA_BENCH_DIR) + "/" + name; }

void Start(benchmark::State& state, const char* name, std::vector<std::string> args) {
    PrivateFolders();
    const std::string program = Path(name);
    double peak = 0;
    for (auto _ : state) {
        const Run run = RunOnce(program, args);
        if (!run.ok) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMiB);
    }
    state.counters["peak_MiB"] = peak;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One round per iteration: each floor and Velmora once, in an order that
// rotates from round to round so that neither side always runs warmer. The
// counters are the medians over the rounds of Velmora's ratio to each floor,
// in wall time, in processor time (steadier on a busy machine) and in peak
// memory, and Velmora's and the labelled window's own medians.
void BM_VelmoraAgainstFloors(benchmark::State& state) {
    PrivateFolders();
    struct Program {
        std::string path;
        std::vector<std::string> args;
    };
    const Program programs[] = {
        {Path("bench_startup_velmora"), {"/s"}},
        {Path("bench_startup_labels"), {}},
        {Path("bench_startup_empty"), {}},
    };
    constexpr int kCount = 3;
    for (const Program& p : programs) RunOnce(p.path, p.args);  // page cache, settings file
    std::vector<double> wallLabels, wallEmpty, cpuLabels, peakLabels, peakEmpty, velmoraMs,
        velmoraMiB, labelsMs, labelsMiB;
    int round = 0;
    for (auto _ : state) {
        Run runs[kCount];
        for (int k = 0; k < kCount; ++k) {
            const int i = (round + k) % kCount;
            runs[i] = RunOnce(programs[i].path, programs[i].args);
            if (!runs[i].ok) {
                state.SkipWithError("a program failed");
                return;
            }
        }
        ++round;
        state.SetIterationTime(runs[0].seconds);
        wallLabels.push_back(runs[0].seconds / runs[1].seconds);
        wallEmpty.push_back(runs[0].seconds / runs[2].seconds);
        if (runs[1].cpuSeconds > 0) cpuLabels.push_back(runs[0].cpuSeconds / runs[1].cpuSeconds);
        peakLabels.push_back(runs[0].peakMiB / runs[1].peakMiB);
        peakEmpty.push_back(runs[0].peakMiB / runs[2].peakMiB);
        velmoraMs.push_back(runs[0].seconds * 1e3);
        velmoraMiB.push_back(runs[0].peakMiB);
        labelsMs.push_back(runs[1].seconds * 1e3);
        labelsMiB.push_back(runs[1].peakMiB);
    }
    if (wallLabels.empty()) return;
    state.counters["wall_x_labels"] = Median(wallLabels);
    state.counters["wall_x_empty"] = Median(wallEmpty);
    if (!cpuLabels.empty()) state.counters["cpu_x_labels"] = Median(cpuLabels);
    state.counters["peak_x_labels"] = Median(peakLabels);
    state.counters["peak_x_empty"] = Median(peakEmpty);
    state.counters["velmora_ms"] = Median(velmoraMs);
    state.counters["velmora_MiB"] = Median(velmoraMiB);
    state.counters["labels_ms"] = Median(labelsMs);
    state.counters["labels_MiB"] = Median(labelsMiB);
}

void BM_EmptyWindow(benchmark::State& s) { Start(s, "bench_startup_empty", {}); }
void BM_LabelledWindow(benchmark::State& s) { Start(s, "bench_startup_labels", {}); }
void BM_VelmoraWithoutSplash(benchmark::State& s) { Start(s, "bench_startup_velmora", {"/s"}); }
void BM_VelmoraWithSplash(benchmark::State& s) { Start(s, "bench_startup_velmora", {}); }

}  // namespace

BENCHMARK(BM_EmptyWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_LabelledWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_VelmoraWithoutSplash)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_VelmoraWithSplash)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
// Thirty rounds keep the medians steady on a loaded machine.
BENCHMARK(BM_VelmoraAgainstFloors)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK_MAIN();
