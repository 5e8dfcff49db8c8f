#pragma once
// Test harness: a seeded headless host with a temporary data folder and captured log lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/host/Host.h"
#include "engine/log/Debug.h"

namespace testing_support {

// A fresh temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct FixtureOptions {
  double frameDelta = 1.0 / 60.0;
  uint64_t seed = 12345;
  std::string contentRoot;  // empty: the project's content folder
};

inline FixtureOptions WithDelta(double delta) {
  FixtureOptions o;
  o.frameDelta = delta;
  return o;
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() = default;
  void SetUp() override { StartHost(); }
  void TearDown() override { StopHost(); }

  void StartHost(FixtureOptions options = {});
  void StopHost();

  engine::Host& host() { return *host_; }
  engine::Engine& engine() { return host_->engine(); }
  const std::string& dataDir() const { return data_.path(); }

  void RunFrames(int64_t n) { host_->RunFrames(n); }
  void RunFor(double seconds) { host_->RunFor(seconds); }
  bool RunUntil(const std::function<bool()>& pred, double limitSeconds) { return host_->RunUntil(pred, limitSeconds); }

  // Builds a scene from text (as if it were content/scenes/<name>.json) and makes it the active one.
  void LoadSceneText(std::string_view text, const std::string& name = "TestScene");
  // Writes a file under a private content root copy (for scene and template files in tests).
  std::string WriteContent(const std::string& relativePath, std::string_view text);

  bool LogContains(std::string_view text) const { return engine::Debug::Contains(text); }
  int LogCount(std::string_view text) const { return engine::Debug::Count(text); }
  std::vector<std::string> LogLines() const;

 private:
  TempDir data_;
  std::unique_ptr<TempDir> content_;
  std::unique_ptr<engine::Host> host_;
};

// An empty scene on a 1000 x 2000 screen, for tests of UI controls and their hit tests.
class UISceneTest : public EngineTest {
 protected:
  void SetUp() override;
};

}  // namespace testing_support
