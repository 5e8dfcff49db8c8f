// The saves of a simulated hour in the town on the sample account: `town play --local --account
// sample --clock 13:00 --seconds 3600` from a fresh data folder, with the CPU the run takes (user
// and system, the in-process local server included) and the files it replaces, each a simulated
// minute. The target is the CPU of the town, not of its saves: a save writes a file only when its
// bytes change, and a file once a frame at most.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

constexpr double kSimulatedMinutes = 60;

double CpuSecondsOfChildren() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_SimulatedHourOnTheSampleAccount(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / "cat-town-bench-saves";
  const fs::path log = dataDir.string() + ".txt";
  std::ostringstream command;
  command << "cd '" << TOWN_SOURCE_DIR << "' && exec '" << TOWN_BINARY
          << "' play --local --account sample --clock 13:00 --seconds 3600 --data-dir '" << dataDir.string() << "' > '"
          << log.string() << "' 2>&1";
  double cpu = 0;
  long replaced = 0;
  for (auto _ : state) {
    fs::remove_all(dataDir);
    const double before = CpuSecondsOfChildren();
    if (std::system(command.str().c_str()) != 0) {
      state.SkipWithError("the run failed");
      break;
    }
    cpu = CpuSecondsOfChildren() - before;
    std::ostringstream text;
    text << std::ifstream(log).rdbuf();
    std::smatch m;
    const std::string report = text.str();
    if (!std::regex_search(report, m, std::regex(R"((\d+) files replaced in the run)"))) {
      state.SkipWithError("the run reported no replaced files");
      break;
    }
    replaced = std::stol(m[1]);
  }
  state.counters["cpu_ms_per_sim_minute"] = cpu * 1000 / kSimulatedMinutes;
  state.counters["files_replaced_per_sim_minute"] = static_cast<double>(replaced) / kSimulatedMinutes;
  fs::remove_all(dataDir);
  fs::remove(log);
}
BENCHMARK(BM_SimulatedHourOnTheSampleAccount)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
