#pragma once
// A loopback HTTP proxy in front of a server, for the faults of a real connection. Every request is
// passed on to the server on a connection of its own and counted once it has reached the server;
// the reply is then handled by the first rule whose path prefix the request's target (without the
// leading "/", query included) starts with:
//   Drop: the reply is read and thrown away, and the client's connection is closed without it (the
//         server carried the request out; the client sees the connection end before any reply);
//   Hold: the reply is kept back, the client's connection stays open and silent until Release,
//         which closes it without the reply (a server that never answers, then a dead connection).
// Other replies go back to the client, whose connection stays open for its next request, as a
// server's would: a client that reuses connections reuses this one.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class FaultProxy {
 public:
  enum class Fault { Drop, Hold };

  explicit FaultProxy(int serverPort);
  ~FaultProxy();
  FaultProxy(const FaultProxy&) = delete;
  FaultProxy& operator=(const FaultProxy&) = delete;

  // "http://127.0.0.1:<port>/", or empty when the proxy could not listen.
  std::string BaseUrl() const;
  void Set(const std::string& pathPrefix, Fault fault);
  // Closes every held connection without its reply.
  void Release();

  // Requests whose target starts with the prefix that reached the server.
  int Arrivals(const std::string& pathPrefix) const;
  // Replies held now.
  int Held() const;
  // Client connections accepted so far.
  int Connections() const;

 private:
  void Accept();
  void Serve(int client);
  bool Stopping() const;

  int serverPort_ = 0;
  int listen_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  int releases_ = 0;
  bool stopping_ = false;
  std::vector<std::pair<std::string, Fault>> rules_;
  std::vector<std::string> arrivals_;
  std::vector<int> clients_;  // open client sockets, -1 once closed
  int held_ = 0;
  std::thread acceptor_;
  std::vector<std::thread> servers_;
};

}  // namespace testing_support
