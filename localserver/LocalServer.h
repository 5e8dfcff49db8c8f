#pragma once
// The local stand-in of the game server: HTTP on 127.0.0.1 only, its state in SQLite, and an NTP
// answer on a loopback UDP port. It runs its accept loop on its own threads, so tests and the
// runner start it in-process:
//   LocalServer server(options); server.Start(); server.Port(); ... server.Stop();
// Every endpoint needs a valid session cookie ("session"); without one, or with one older than
// the session lifetime, it answers 401. A request body beyond maxBodyBytes is refused (413)
// whatever its framing; a connection that sends nothing for the read time-out is closed, and at
// most maxConnections connections are served at once (the rest wait their turn). A connection is
// kept for the client's next request for keepAliveSeconds after a reply, however many it carries.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "localserver/GateOptions.h"
#include "localserver/Store.h"

namespace localserver {

struct LocalServerOptions {
  int port = 0;                // HTTP port; 0 picks a free one
  bool ntp = true;             // answer NTP requests
  int ntpPort = 0;             // UDP port; 0 picks a free one
  std::string databasePath;    // SQLite file; empty keeps the state in memory
  std::string contentRoot;     // content folder (tables under "tables/"); empty: the project's
  std::size_t maxBodyBytes = 16 * 1024 * 1024;
  int readTimeoutMilliseconds = 2000;  // the longest wait for the next bytes of a request
  std::size_t maxConnections = 128;    // connections served at once
  int keepAliveSeconds = 1;            // how long a connection waits for the client's next request
  int64_t sessionLifetimeSeconds = 24 * 3600;  // by the server's clock, from the sign-in
  // A development server: the developer tools' cash reasons ("Cheat_Diamond") are honoured.
  bool development = false;
  // "event/page" answers an empty event list (content/server/events.json is not served).
  bool noEvents = false;
  int64_t utcOffsetHours = 0;  // the "offset" that "util/time" answers
  // The server's clock in unix milliseconds (empty: the system clock). Called from server threads.
  std::function<int64_t()> clock;
  // Test-only endpoints (never on in the executable): "test/session" makes an account and sets
  // its session cookie in the reply.
  bool testEndpoints = false;
  // What the service gate and the sign-in answer (maintenance, updates, bans, failing endpoints).
  GateOptions gate;
};

class LocalServer {
 public:
  static constexpr const char* kSessionCookie = "session";

  explicit LocalServer(LocalServerOptions options = {});
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Opens the store, binds the ports and starts serving; false (with the reason) on failure.
  bool Start(std::string* error = nullptr);
  void Stop();
  bool Running() const;
  int Port() const;
  int NtpPort() const;
  // "http://127.0.0.1:<port>/": the game server's base address.
  std::string BaseUrl() const;

  // Test-only: makes an account and a session; returns the Cookie header value "session=<token>".
  std::string CreateSession(const std::string& name = "Player");
  // The account of a session token (or of a "session=<token>" text).
  std::optional<int64_t> AccountOf(const std::string& tokenOrCookie);

  Store& store();
  // The gate options in force; a change applies to the next requests.
  GateOptions Gate() const;
  void SetGateOptions(GateOptions options);
  int64_t NowMilliseconds() const;
  // The connections accepted since the start.
  std::size_t AcceptedConnections() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace localserver
