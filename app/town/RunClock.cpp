/*
 * Keeps the run's time as one atomic count of unix milliseconds and carries it from one run to the
 * next through a small JSON file. Start picks the first value and fixes the file's path, so it
 * must come before Store. SetDevice then hands that value to the device clock, and from there
 * Follow copies the device's time back for the readers.
 */
#include "app/town/RunClock.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/FileSystem.h"
#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"

namespace town {
namespace {

constexpr int64_t kDayMs = 24 * 3600 * 1000;

// What the clock file holds: the unix milliseconds it stopped at, and the same as a UTC date for
// a reader.
struct ClockFile {
  // Begins below zero, so a file that leaves it unset fails the range check in Start.
  int64_t stoppedAtUnixMilliseconds = -1;
  std::string stoppedAt;
  template <class V>
  void Visit(V& v) {
    v("stoppedAtUnixMilliseconds", stoppedAtUnixMilliseconds);
    v("stoppedAt", stoppedAt);
  }
};

int64_t SystemNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

bool RunClock::Start(const std::string& dataDir, bool localServer, int minuteOfDay, int day, std::string* error) {
  path_ = (std::filesystem::path(dataDir) / kFileName).string();
  const int64_t now = SystemNowMs();
  if (minuteOfDay >= 0) {
    // Integer division cuts the system time down to UTC midnight, then whole days and minutes are
    // added: day 2 with minuteOfDay 90 gives 01:30 UTC two days from today.
    ms_->store(now / kDayMs * kDayMs + int64_t{day} * kDayMs + int64_t{minuteOfDay} * 60 * 1000);
    origin_ = "as asked";
    return true;
  }
  // A server started apart reads the system clock: the run starts at its time.
  if (!localServer) {
    ms_->store(now);
    origin_ = "at the present time, as the server's clock";
    return true;
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    ms_->store(now);
    origin_ = "at the present time";
    return true;
  }
  std::stringstream text;
  text << in.rdbuf();
  ClockFile file;
  const int64_t limit = engine::DateTime::kMaxUnixSeconds * 1000;
  if (!engine::json::FromJson(text.str(), file) || file.stoppedAtUnixMilliseconds < 0 ||
      file.stoppedAtUnixMilliseconds > limit) {
    if (error) *error = path_ + " holds no clock (remove it, or give --clock)";
    return false;
  }
  ms_->store(file.stoppedAtUnixMilliseconds);
  origin_ = "where the last run on this folder stopped";
  return true;
}

std::function<int64_t()> RunClock::Reader() const {
  // Captures the shared pointer by value, not this, so the function still works after the clock
  // object is gone.
  return [ms = ms_] { return ms->load(); };
}

void RunClock::SetDevice(engine::DeviceClock& device) const {
  device.SetUtcNow(engine::DateTime::FromUnixMilliseconds(ms_->load()));
}

void RunClock::Follow(const engine::DeviceClock& device) { ms_->store(device.UtcNow().ToUnixMilliseconds()); }

bool RunClock::Store(engine::FileSystem& files) const {
  ClockFile file;
  // Loaded once, so both fields name the same moment.
  file.stoppedAtUnixMilliseconds = ms_->load();
  file.stoppedAt = engine::text::FormatDateTime(engine::DateTime::FromUnixMilliseconds(file.stoppedAtUnixMilliseconds));
  return files.WriteAllText(path_, engine::json::ToJson(file));
}

}  // namespace town
