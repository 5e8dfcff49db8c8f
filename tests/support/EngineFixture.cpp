/*
 * Gives each test a fresh engine host with disposable folders. The data folder belongs to the
 * fixture, so a second StartHost in the same test gets the same data path as the first. The
 * content folder is made only by the first WriteContent, and from then on it is the resource root
 * for the current host and for later ones. Scene text takes that same route: it is written as a
 * file, then loaded by name.
 */
#include "support/EngineFixture.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "engine/input/Screen.h"
#include "engine/scene/SceneFile.h"

namespace testing_support {
namespace fs = std::filesystem;

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  fs::path base = fs::temp_directory_path() / "cat-town-tests";
  fs::create_directories(base);
  // The process id keeps test processes running side by side apart, and the counter separates
  // folders within one process, as in 4711-0 and 4711-1.
  fs::path p = base / (std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(p);
  fs::create_directories(p);
  path_ = p.string();
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void EngineTest::StartHost(FixtureOptions options) {
  // The old host must go first: the assignment below would build the new one while the old still
  // lived.
  StopHost();
  engine::Debug::SetEcho(std::getenv("TOWN_LOG_ECHO") != nullptr);
  engine::Debug::ClearLines();
  engine::HostOptions ho;
  ho.frameDelta = options.frameDelta;
  ho.seed = options.seed;
  ho.dataPath = data_.path() + "/data";
  ho.contentRoot = options.contentRoot;
  host_ = std::make_unique<engine::Host>(ho);
  if (content_) host_->engine().resources.SetRoot(content_->path());
}

void EngineTest::StopHost() { host_.reset(); }

std::string EngineTest::WriteContent(const std::string& relativePath, std::string_view text) {
  if (!content_) {
    content_ = std::make_unique<TempDir>();
    if (host_) host_->engine().resources.SetRoot(content_->path());
  }
  fs::path p = fs::path(content_->path()) / relativePath;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
  if (host_) host_->engine().resources.SetRoot(content_->path());  // drops cached texts
  return p.string();
}

void EngineTest::LoadSceneText(std::string_view text, const std::string& name) {
  WriteContent("scenes/" + name + ".json", text);
  host_->LoadScene(name);
}

std::vector<std::string> EngineTest::LogLines() const {
  std::vector<std::string> out;
  for (const auto& l : engine::Debug::Lines()) out.push_back(l.text);
  return out;
}

void UISceneTest::SetUp() {
  EngineTest::SetUp();
  LoadSceneText(R"({"name": "TestScene", "objects": []})");
  RunFrames(1);
  engine::Screen::SetSize(1000, 2000);
}

}  // namespace testing_support
