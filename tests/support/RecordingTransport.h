#pragma once
// A transport that passes every request on and keeps the URL and body of each one sent, so a test
// can read what a call carried (such as the records that travel with a diamond request).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/Http.h"

namespace testing_support {

class RecordingTransport : public engine::net::HttpTransport {
 public:
  struct Sent {
    std::string url;
    std::string body;
  };

  explicit RecordingTransport(std::unique_ptr<engine::net::HttpTransport> inner) : inner_(std::move(inner)) {}
  void Send(engine::net::HttpRequest request, engine::net::HttpCallback done) override {
    sent.push_back({request.url, request.body});
    inner_->Send(std::move(request), std::move(done));
  }
  std::size_t InFlight() const override { return inner_->InFlight(); }

  // The requests whose URL contains part, in the order sent.
  std::vector<Sent> To(const std::string& part) const {
    std::vector<Sent> out;
    for (const Sent& s : sent)
      if (s.url.find(part) != std::string::npos) out.push_back(s);
    return out;
  }

  std::vector<Sent> sent;

 private:
  std::unique_ptr<engine::net::HttpTransport> inner_;
};

}  // namespace testing_support
