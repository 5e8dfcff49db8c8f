// The runner's boot on a warm data folder: `town play --local --seconds 1`, from the title through
// sign-in, tables, records and the town to the quit upload, measured in wall time. The target is
// under half a second: a frame waits only for replies, never for a fixed pause.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string Command(const std::filesystem::path& dataDir) {
  return std::string("cd '") + TOWN_SOURCE_DIR + "' && '" + TOWN_BINARY + "' play --local --seconds 1 --data-dir '" +
         dataDir.string() + "' > /dev/null 2>&1";
}

void BM_BootWarmFolder(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "cat-town-bench-boot";
  std::filesystem::remove_all(dataDir);
  const std::string command = Command(dataDir);
  // The first run makes the account and fills the folder.
  if (std::system(command.c_str()) != 0) {
    state.SkipWithError("the first run failed");
    return;
  }
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("a run failed");
      break;
    }
  }
  std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_BootWarmFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Repetitions(1);

}  // namespace

BENCHMARK_MAIN();
