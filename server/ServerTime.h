#pragma once
// The game clock. It takes the time once from a network time server (NTP), converts it to the
// device's time zone and from then on advances it by each fixed step, so moving the device clock
// does not move it. Until a query succeeds it is the device clock, and a query is made once per
// second of fixed steps, alternating between the two time servers after each failure. The query
// is synchronous.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/time/DateTime.h"

namespace engine::net {
class NtpClient;
}

struct NtpHost {
  std::string host;
  uint16_t port = 123;
};

// The time servers are settings; none is set by default, so a build that sets none never leaves
// the device clock (and tests never reach outside the machine).
struct ServerTimeSettings {
  NtpHost google;  // asked first, and after an even number of failures
  NtpHost pool;    // asked after an odd number of failures
  int receiveTimeoutMilliseconds = 1000;
};

class ServerTime {
 public:
  // The clock's state for the run.
  struct State {
    bool simulatedTime = false;
    engine::DateTime simulatedServerTime;
    engine::DateTime cachedTime;
    bool isInitialized = false;
    float tryInitTimer = 0;
    int32_t failNum = 0;
  };

  static engine::DateTime Now();
  static engine::DateTime CurrentTime();
  // Whole days of CurrentTime() since 30 December 1899.
  static int32_t Today();
  // The same for Now, the day running from 08:00 to 08:00.
  static int32_t Day();
  // One synchronisation attempt.
  static void Init();
  static double NtpTime();
  static double GoogleTime();
  // One query; milliseconds since 1 January 1900 00:00 UTC, or -1.
  static double NetTime(const NtpHost& server);
  static void SetSimulatedTime(engine::DateTime simTime);
  // Every fixed step: advances the clock and, while unsynchronised, retries once a second.
  static void UpdateCache();

  static State& Clock();
  static void SetSettings(ServerTimeSettings settings);
  static const ServerTimeSettings& Settings();
  // The NTP client used by NetTime (a UDP client unless replaced).
  static void SetNtpClient(std::shared_ptr<engine::net::NtpClient> client);
};
