#pragma once
// A transport that passes every request on but, for the paths named in `lost`, drops the reply:
// the server carries the request out and the caller sees an exchange that ended without a reply
// (a time-out, status 0). For the paths named in `held` the reply is kept back until ReleaseHeld,
// so a test can act while such an exchange is still open.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"

namespace testing_support {

class LosingTransport : public engine::net::HttpTransport {
 public:
  explicit LosingTransport(std::unique_ptr<engine::net::HttpTransport> inner) : inner_(std::move(inner)) {}
  void Send(engine::net::HttpRequest request, engine::net::HttpCallback done) override {
    for (const auto& path : lost) {
      if (!engine::net::MemoryTransport::Matches(request.url, path)) continue;
      ++dropped;
      inner_->Send(std::move(request), [done = std::move(done)](const engine::net::HttpResponse&) {
        done(engine::net::HttpResponse::Failure("Operation timed out"));
      });
      return;
    }
    for (const auto& path : held) {
      if (!engine::net::MemoryTransport::Matches(request.url, path)) continue;
      inner_->Send(std::move(request), [this, done = std::move(done)](const engine::net::HttpResponse& reply) {
        kept_.emplace_back(done, reply);
      });
      return;
    }
    inner_->Send(std::move(request), std::move(done));
  }
  std::size_t InFlight() const override { return inner_->InFlight() + kept_.size(); }

  // Hands the kept replies to their callers, in the order they came.
  void ReleaseHeld() {
    auto kept = std::move(kept_);
    kept_.clear();
    for (auto& [done, reply] : kept) done(reply);
  }
  std::size_t HeldReplies() const { return kept_.size(); }

  std::vector<std::string> lost;
  std::vector<std::string> held;
  int dropped = 0;

 private:
  std::unique_ptr<engine::net::HttpTransport> inner_;
  std::vector<std::pair<engine::net::HttpCallback, engine::net::HttpResponse>> kept_;
};

}  // namespace testing_support
