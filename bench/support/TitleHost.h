#pragma once
// A headless host in a fresh temporary data folder, booted to the title scene (the registry's
// Init has run). The folder goes with the object.
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameStartup.h"
#include "engine/host/Host.h"
#include "engine/log/Debug.h"

class TitleHost {
 public:
  explicit TitleHost(const std::string& folderName) : path_(std::filesystem::temp_directory_path() / folderName) {
    std::filesystem::remove_all(path_);
    engine::HostOptions options;
    options.dataPath = path_.string();
    host_ = std::make_unique<engine::Host>(options);
    engine::Debug::SetEcho(false);
    GameStartup::StartTitle();
    host_->RunFrames(1);
  }
  ~TitleHost() {
    host_.reset();
    std::filesystem::remove_all(path_);
  }
  TitleHost(const TitleHost&) = delete;
  TitleHost& operator=(const TitleHost&) = delete;

  engine::Host& host() { return *host_; }

 private:
  std::filesystem::path path_;
  std::unique_ptr<engine::Host> host_;
};
