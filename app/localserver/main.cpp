// The local game server as a program: serves on 127.0.0.1 until interrupted.
//   localserver [--port N] [--ntp-port N] [--db FILE] [--content DIR] [--offset HOURS]
//               [--country CC] [--client-key KEY]... [--maintenance] [--master]
//               [--limit-version V] [--recom-version V] [--coupon-version V] [--ban TYPE[:END_AT]]
//               [--fail PATH=STATUS[:TIMES]]...
//               [--development] [--session-lifetime SECONDS] [--no-events]
// Port 0 (the default) takes any free port; the ports in use are printed on start. The service
// gate answers under "ox/" on the same port. --ban "0" refuses every sign-in; --fail makes an
// endpoint (such as "auth/login" or "ox/gate/info") answer STATUS, TIMES times or always;
// --coupon-version sets the version below which the options offer the web shop and the coupon
// (1.0.1 by default, above the app's 1.0.0).
// --development serves as a development server (the developer tools' cash reasons are honoured);
// --session-lifetime sets how long a sign-in lasts (a day by default); --no-events announces no event.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <poll.h>
#include <unistd.h>

#include "localserver/LocalServer.h"

namespace {

int g_wake[2] = {-1, -1};

void OnSignal(int) {
  const char c = 1;
  [[maybe_unused]] auto n = ::write(g_wake[1], &c, 1);
}

int Usage() {
  std::fprintf(stderr,
               "usage: localserver [--port N] [--ntp-port N] [--db FILE] [--content DIR] [--offset HOURS]\n"
               "                   [--country CC] [--client-key KEY]... [--maintenance] [--master]\n"
               "                   [--limit-version V] [--recom-version V] [--coupon-version V] [--ban TYPE[:END_AT]]\n"
               "                   [--fail PATH=STATUS[:TIMES]]... [--development] [--session-lifetime SECONDS] [--no-events]\n");
  return 2;
}

bool ReadInt(const char* text, int64_t min, int64_t max, int64_t& out) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (!end || *end || end == text || v < min || v > max) return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  localserver::LocalServerOptions options;
  options.databasePath = "localserver.db";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--maintenance") {
      options.gate.maintenance = true;
      continue;
    }
    if (arg == "--master") {
      options.gate.master = true;
      continue;
    }
    if (arg == "--development") {
      options.development = true;
      continue;
    }
    if (arg == "--no-events") {
      options.noEvents = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    int64_t n = 0;
    if (arg == "--port" && ReadInt(value, 0, 65535, n)) options.port = static_cast<int>(n);
    else if (arg == "--ntp-port" && ReadInt(value, 0, 65535, n)) options.ntpPort = static_cast<int>(n);
    else if (arg == "--offset" && ReadInt(value, -24, 24, n)) options.utcOffsetHours = n;
    else if (arg == "--session-lifetime" && ReadInt(value, 1, INT64_MAX, n)) options.sessionLifetimeSeconds = n;
    else if (arg == "--db") options.databasePath = value;
    else if (arg == "--content") options.contentRoot = value;
    else if (arg == "--country") options.gate.countryCode = value;
    else if (arg == "--client-key") options.gate.clientKeys.emplace_back(value);
    else if (arg == "--limit-version") options.gate.limitVersion = value;
    else if (arg == "--recom-version") options.gate.recommendedVersion = value;
    else if (arg == "--coupon-version") options.gate.couponVersion = value;
    else if (arg == "--ban") localserver::ReadBan(value, options.gate);
    else if (arg == "--fail") {
      localserver::EndpointFault fault;
      if (!localserver::ReadEndpointFault(value, fault)) return Usage();
      options.gate.faults.push_back(std::move(fault));
    } else return Usage();
  }

  if (::pipe(g_wake) != 0) return 1;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  localserver::LocalServer server(options);
  std::string error;
  if (!server.Start(&error)) {
    std::fprintf(stderr, "localserver: %s\n", error.c_str());
    return 1;
  }
  std::printf("localserver listening on %s (ntp on udp 127.0.0.1:%d)\n", server.BaseUrl().c_str(), server.NtpPort());
  std::fflush(stdout);

  pollfd p{g_wake[0], POLLIN, 0};
  while (::poll(&p, 1, -1) < 0) {
  }
  server.Stop();
  std::printf("localserver stopped\n");
  return 0;
}
