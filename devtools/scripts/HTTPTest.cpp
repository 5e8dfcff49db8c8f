/*
 * Sends one test login request at start and logs which of three ways it ended.
 */
#include "devtools/scripts/HTTPTest.h"

#include <fmt/format.h>

#include "devtools/DevServer.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "server/http/HttpManager.h"

void HTTPTest::Start() {
  if (!devtools::IsDevServer()) return;
  // The address set on the object wins; with neither that nor a known main site, base is empty and
  // nothing is sent.
  std::string base = _serverAddress.empty() ? HttpManager::Site(HttpManager::Type::Main).value_or("") : _serverAddress;
  if (base.empty()) return;
  engine::net::HttpRequest request;
  if (base.back() != '/') base += '/';
  request.url = base + "game/auth/login?device_uid=test_uid";
  request.SetForm({{"Field Name 1", "Field value 1"}, {"Field Name 2", "Field value 2"}});
  // The handler is static and the lambda captures nothing, so a late response does not need this
  // component to exist.
  engine::net::Http::Send(std::move(request), [](const engine::net::HttpResponse& response) { OnRequestFinished(response); });
}

void HTTPTest::OnRequestFinished(const engine::net::HttpResponse& response) {
  // A reply that reports failure logs its status and reason; a request that got no reply logs the
  // transport error instead.
  if (response.delivered && response.success)
    engine::Debug::Log("Upload finished succesfully!");
  else if (response.delivered)
    engine::Debug::Log(fmt::format("Server sent an error: {0}-{1}", response.status, response.reason));
  else
    engine::Debug::LogError(fmt::format("Request finished with error! Request state: {0}", response.error));
}
