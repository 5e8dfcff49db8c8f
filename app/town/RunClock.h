#pragma once
// The run's one simulated clock. The device's clock follows it, the frames and the script's away
// steps move it, and the local server (its replies and its time answer) reads it from its own
// threads, so the device, the game and the server never disagree on the time. A run on the local
// server starts it at the asked time, else where the last run on the same data folder stopped it
// ("play-clock.json"), else at the present time; a run against another server starts it at the
// present time. The run stores where it stopped when it ends.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class DeviceClock;
class FileSystem;
}  // namespace engine

namespace town {

class RunClock {
 public:
  static constexpr const char* kFileName = "play-clock.json";

  // Starts at minuteOfDay (UTC) of today by the system clock, day days later; with minuteOfDay < 0
  // and a local server where the folder's last run stopped, else now. False with a message when
  // the folder's clock file holds no clock.
  bool Start(const std::string& dataDir, bool localServer, int minuteOfDay, int day, std::string* error);
  // How the start was chosen, for the report.
  const std::string& Origin() const { return origin_; }
  int64_t NowMilliseconds() const { return ms_->load(); }
  // The server's clock: unix milliseconds, safe from any thread.
  std::function<int64_t()> Reader() const;
  // Sets the device clock to the start.
  void SetDevice(engine::DeviceClock& device) const;
  // Takes the device clock's time (after each frame and each move of the device clock).
  void Follow(const engine::DeviceClock& device);
  // Stores where the clock stopped in the data folder; false when it could not be written.
  bool Store(engine::FileSystem& files) const;

 private:
  std::shared_ptr<std::atomic<int64_t>> ms_ = std::make_shared<std::atomic<int64_t>>(0);
  std::string path_;
  std::string origin_;
};

}  // namespace town
