#pragma once
// When it starts: a form POST to the development game server's login path "game/auth/login" with
// the query "device_uid=test_uid" and two test fields; the outcome is logged. The server is the
// test object's address, or else the game server the development service gate named (the game
// server's site).
#include <string>

#include "engine/core/Component.h"

namespace engine::net {
struct HttpResponse;
}

class HTTPTest : public engine::Component {
 public:
  std::string _serverAddress;

  template <class V>
  void Visit(V& v) {
    v("_serverAddress", _serverAddress);
  }

  void Start() override;
  static void OnRequestFinished(const engine::net::HttpResponse& response);
};
