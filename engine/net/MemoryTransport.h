#pragma once
// An in-memory HTTP transport for unit tests: handlers answer by URL path, and every answer is
// delivered by a frame hook in a later frame (by default the next one), in the order sent.
// Unhandled paths answer 404. Every request sent is recorded.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Http.h"

namespace engine {
class Engine;
}

namespace engine::net {

class MemoryTransport : public HttpTransport {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  MemoryTransport();
  ~MemoryTransport() override;
  MemoryTransport(const MemoryTransport&) = delete;
  MemoryTransport& operator=(const MemoryTransport&) = delete;

  // Answers requests whose URL path (query left out) equals path or ends with "/" + path;
  // the longest matching registration wins. A later registration of the same path replaces.
  void On(const std::string& path, Handler handler);
  // A fixed reply for a path.
  void Reply(const std::string& path, int status, std::string body);
  void Remove(const std::string& path);
  // Frames between sending and delivery (at least 1).
  void SetDelayFrames(int frames) { delayFrames_ = frames < 1 ? 1 : frames; }

  void Send(HttpRequest request, HttpCallback done) override;
  std::size_t InFlight() const override { return pending_.size(); }

  const std::vector<HttpRequest>& Requests() const { return requests_; }
  // Requests sent to a path (matched as On matches).
  std::vector<HttpRequest> RequestsTo(const std::string& path) const;
  int CountTo(const std::string& path) const { return static_cast<int>(RequestsTo(path).size()); }
  void ClearRequests() { requests_.clear(); }

  // The path part of a URL, without scheme, host, port and query ("http://h:1/a/b?x" -> "/a/b").
  static std::string PathOf(const std::string& url);
  static bool Matches(const std::string& url, const std::string& path);

 private:
  struct Pending {
    int64_t readyFrame;
    HttpRequest request;
    HttpCallback done;
  };
  void Deliver();

  Engine* engine_ = nullptr;
  int hookId_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int delayFrames_ = 1;
  std::map<std::string, Handler> handlers_;
  std::deque<Pending> pending_;
  std::vector<HttpRequest> requests_;
};

}  // namespace engine::net
