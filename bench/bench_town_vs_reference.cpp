// The town's cost against a reference build, side by side in one job: each iteration runs a
// workload with the reference runner and then with this one, each on a fresh data folder, and
// keeps both runs' wall and CPU time (user and system, from the child's own accounting). main
// prints the medians and their ratios and whether they hold the targets:
//   - `town play --local --account sample --seconds 600`: within half the reference's CPU and wall;
//   - a free player's day 0 (`--free-player --clock 09:00 --day 0 --script
//     content/scripts/career_day.txt`): within a third of the reference's wall.
// The reference is a built worktree of an older commit, named by TOWN_REFERENCE (its folder: the
// runner is TOWN_REFERENCE/build/app/town, run from that folder so it reads its own content);
// without it the benchmarks are skipped.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Times {
  double wall = 0;
  double cpu = 0;
};

struct Build {
  std::string name;
  std::string folder;  // the source folder the runner plays from
  std::string binary;
};

// Every run's times, by workload and build.
std::map<std::string, std::map<std::string, std::vector<Times>>> g_runs;

std::string Reference() {
  const char* folder = std::getenv("TOWN_REFERENCE");
  return folder ? folder : "";
}

// Runs the binary from folder with the arguments (split at spaces), its output to /dev/null.
bool RunOnce(const Build& build, const std::string& arguments, Times& times) {
  std::vector<std::string> words = {build.binary, "play"};
  for (std::size_t at = 0; at < arguments.size();) {
    const std::size_t end = std::min(arguments.find(' ', at), arguments.size());
    if (end > at) words.push_back(arguments.substr(at, end - at));
    at = end + 1;
  }
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (::chdir(build.folder.c_str()) != 0) ::_exit(127);
    std::FILE* null = std::freopen("/dev/null", "w", stdout);
    if (!null || !std::freopen("/dev/null", "w", stderr)) ::_exit(127);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (::wait4(pid, &status, 0, &usage) != pid) return false;
  times.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  times.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void SideBySide(benchmark::State& state, const std::string& workload, const std::string& arguments) {
  const std::string reference = Reference();
  if (reference.empty() || !fs::exists(reference + "/build/app/town")) {
    state.SkipWithError("TOWN_REFERENCE names no built worktree");
    return;
  }
  const std::vector<Build> builds = {{"reference", reference, reference + "/build/app/town"},
                                     {"this", TOWN_SOURCE_DIR, TOWN_BINARY}};
  const fs::path dataDir = fs::temp_directory_path() / ("cat-town-bench-vs-" + std::to_string(::getpid()));
  for (auto _ : state) {
    double wall = 0;
    for (const Build& build : builds) {
      fs::remove_all(dataDir);
      Times times;
      if (!RunOnce(build, arguments + " --data-dir " + dataDir.string(), times)) {
        state.SkipWithError(("a run of the " + build.name + " build failed").c_str());
        fs::remove_all(dataDir);
        return;
      }
      g_runs[workload][build.name].push_back(times);
      if (build.name == "this") wall = times.wall;
    }
    state.SetIterationTime(wall);
  }
  fs::remove_all(dataDir);
}

void BM_TownTenMinutes(benchmark::State& state) {
  SideBySide(state, "ten minutes", "--local --account sample --seconds 600");
}
BENCHMARK(BM_TownTenMinutes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(1);

void BM_FreePlayerDay(benchmark::State& state) {
  SideBySide(state, "free player's day",
             "--local --free-player --clock 09:00 --day 0 --script content/scripts/career_day.txt");
}
BENCHMARK(BM_FreePlayerDay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(1);

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The targets, as the largest share of the reference's median each may take.
  const std::map<std::string, std::pair<double, double>> targets = {{"ten minutes", {0.5, 0.5}},
                                                                    {"free player's day", {0, 1.0 / 3}}};
  bool held = true;
  for (const auto& [workload, builds] : g_runs) {
    auto median = [&](const std::string& build, double Times::*field) {
      std::vector<double> values;
      if (auto it = builds.find(build); it != builds.end())
        for (const Times& t : it->second) values.push_back(t.*field);
      return Median(values);
    };
    const double refWall = median("reference", &Times::wall), refCpu = median("reference", &Times::cpu);
    const double wall = median("this", &Times::wall), cpu = median("this", &Times::cpu);
    if (refWall <= 0 || refCpu <= 0) continue;
    const auto [cpuTarget, wallTarget] = targets.at(workload);
    const bool ok = (cpuTarget == 0 || cpu / refCpu <= cpuTarget) && wall / refWall <= wallTarget;
    held = held && ok;
    std::printf("%s: wall %.2f s against %.2f s (%.2f), cpu %.2f s against %.2f s (%.2f): %s\n", workload.c_str(),
                wall, refWall, wall / refWall, cpu, refCpu, cpu / refCpu, ok ? "holds" : "misses");
  }
  return held ? 0 : 1;
}
