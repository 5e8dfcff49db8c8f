/*
 * Holds the game clock in one per-engine state: the cached time, the server settings and the query
 * client. NetTime gives milliseconds or -1, Init turns that into cachedTime and isInitialized, and
 * UpdateCache moves the cache on and repeats Init until a query has succeeded. The getters only
 * read this state and never start a query.
 */
#include "server/ServerTime.h"

#include <cmath>

#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/net/Ntp.h"
#include "engine/time/Time.h"

namespace {

struct ServerTimeState {
  ServerTime::State clock;
  ServerTimeSettings settings;
  std::shared_ptr<engine::net::NtpClient> client = std::make_shared<engine::net::UdpNtpClient>();
};

ServerTimeState& S() { return engine::Engine::Get().Service<ServerTimeState>(); }

engine::DateTime DeviceNow() { return engine::Engine::Get().clock.Now(); }

// The division is done in floating point and floored, so a part of a day is dropped: noon on 2
// January 1900 is 3.5 and gives 3.
int32_t OleDays(engine::DateTime t) {
  static const engine::DateTime kOleEpoch(1899, 12, 30);
  const double days = static_cast<double>(t.Ticks() - kOleEpoch.Ticks()) / engine::TimeSpan::kTicksPerDay;
  return static_cast<int32_t>(std::floor(static_cast<float>(days)));
}

}  // namespace

ServerTime::State& ServerTime::Clock() { return S().clock; }

void ServerTime::SetSettings(ServerTimeSettings settings) { S().settings = std::move(settings); }
const ServerTimeSettings& ServerTime::Settings() { return S().settings; }
void ServerTime::SetNtpClient(std::shared_ptr<engine::net::NtpClient> client) { S().client = std::move(client); }

engine::DateTime ServerTime::Now() {
  const State& c = Clock();
  return c.simulatedTime ? c.simulatedServerTime : CurrentTime();
}

engine::DateTime ServerTime::CurrentTime() {
  const State& c = Clock();
  return c.isInitialized ? c.cachedTime : DeviceNow();
}

int32_t ServerTime::Today() { return OleDays(CurrentTime()); }

// At 07:59 this is the date's number less one, at 08:00 the number itself. It reads Now, so a
// simulated time changes it but not Today.
int32_t ServerTime::Day() {
  const engine::DateTime now = Now();
  return OleDays(now) - (now.Hour() < 8 ? 1 : 0);
}

void ServerTime::Init() {
  State& c = Clock();
  const double ms = c.failNum % 2 == 0 ? GoogleTime() : NtpTime();
  if (ms != -1) {
    engine::Debug::Log("Time pulled from the internet!");
    // The fraction of a millisecond is dropped. With ms 86400000 and an offset of nine hours, utc
    // is 2 January 1900 00:00 and the cache becomes 09:00 that day.
    const engine::DateTime utc =
        engine::DateTime(1900, 1, 1) + engine::TimeSpan(static_cast<int64_t>(ms) * engine::TimeSpan::kTicksPerMillisecond);
    c.cachedTime = utc + engine::Engine::Get().clock.UtcOffset();
    c.isInitialized = true;
  } else {
    engine::Debug::Log("Time pulled from the Local!");
    c.cachedTime = DeviceNow();
    c.isInitialized = false;
  }
}

double ServerTime::NtpTime() { return NetTime(Settings().pool); }
double ServerTime::GoogleTime() { return NetTime(Settings().google); }

double ServerTime::NetTime(const NtpHost& server) {
  ServerTimeState& s = S();
  engine::net::NtpAnswer answer;
  if (s.client) answer = s.client->Query(server.host, server.port, s.settings.receiveTimeoutMilliseconds);
  else answer.error = "no time client";
  if (answer.ok) {
    engine::Debug::Log("Time pulled from " + server.host);
    return answer.milliseconds;
  }
  engine::Debug::Log("Could not get " + server.host + " time");
  engine::Debug::Log(answer.error);
  // Success does not reset this count; its parity picks the server for the next Init.
  ++s.clock.failNum;
  return -1;
}

// Now keeps returning this value, because UpdateCache advances cachedTime alone.
void ServerTime::SetSimulatedTime(engine::DateTime simTime) {
  State& c = Clock();
  c.simulatedServerTime = simTime;
  c.simulatedTime = true;
}

void ServerTime::UpdateCache() {
  State& c = Clock();
  const float step = engine::Time::deltaTime();
  c.cachedTime = c.cachedTime.AddSeconds(step);
  if (!c.isInitialized) {
    c.tryInitTimer += step;
    if (c.tryInitTimer > 1.0f) {
      // Taking off one second keeps the remainder: a timer at 1.25 goes on from 0.25, so the
      // retries do not drift later.
      c.tryInitTimer -= 1.0f;
      Init();
    }
  }
}
