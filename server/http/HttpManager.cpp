/*
 * Sends requests to the servers and reports how each ended. The short overloads fill in Type::Main
 * or a JSON response and pass on to the three full forms, which take a builder for the type's
 * site, build the numbered request and hand it to CallAsync. There the reply callback picks the
 * timing line, applies the default failure line and runs the caller's completion. Sites and the
 * quit flag are shared by all calls, so SetSite must come before the first request of a type.
 */
#include "server/http/HttpManager.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "engine/host/Engine.h"
#include "engine/net/Http.h"
#include "engine/time/Time.h"

namespace {

// One per run, held by the engine's service registry. Init empties the map but leaves the quit
// flag as it is.
struct SiteMap {
  std::map<HttpManager::Type, std::string> _siteMap;
  bool quitting = false;
};

SiteMap& Sites() { return engine::Engine::Get().Service<SiteMap>(); }

// Whole milliseconds on the engine's unscaled clock since start.
int64_t ElapsedMilliseconds(double start) {
  // The small addition keeps rounding error from losing a millisecond: 249.9999999 counts as 250,
  // while 249.5 still gives 249.
  return static_cast<int64_t>(std::floor((engine::Time::unscaledTimeAsDouble() - start) * 1000.0 + 1e-6));
}

}  // namespace

// Lets Log::ToArg accept a Type as an argument, so the missing-site errors can name the server.
std::optional<std::string> ToLogText(HttpManager::Type type) {
  switch (type) {
    case HttpManager::Type::Main: return std::string("Main");
    case HttpManager::Type::Service: return std::string("Service");
    case HttpManager::Type::IpApi: return std::string("IpApi");
    case HttpManager::Type::Reward: return std::string("Reward");
  }
  // A value outside the enum is written as its number, so 7 gives "7".
  return std::to_string(static_cast<int>(type));
}

void HttpManager::Init() { Sites()._siteMap.clear(); }

void HttpManager::BeginQuit() { Sites().quitting = true; }

bool HttpManager::IsQuitting() { return Sites().quitting; }

// emplace leaves an existing entry alone, so changing an address takes an Init first.
void HttpManager::SetSite(Type type, std::string site) { Sites()._siteMap.emplace(type, std::move(site)); }

std::optional<std::string> HttpManager::Site(Type type) {
  auto& m = Sites()._siteMap;
  auto it = m.find(type);
  if (it == m.end()) return std::nullopt;
  return it->second;
}

std::optional<RequestBuilder> HttpManager::MakeRequestBuilder(Type type) {
  auto site = Site(type);
  if (!site) return std::nullopt;
  return RequestBuilder(*site);
}

void HttpManager::Request(const std::string& action, bool useDefaultFail, Completion done) {
  Request(Type::Main, action, Response::Type::Json, std::nullopt, useDefaultFail, std::move(done));
}

void HttpManager::Request(const std::string& action, const HttpParams& param, bool useDefaultFail, Completion done) {
  Request(Type::Main, action, Response::Type::Json, param, useDefaultFail, std::move(done));
}

void HttpManager::RequestArray(const std::string& action, const HttpParams& param, bool useDefaultFail,
                               Completion done) {
  RequestArray(Type::Main, action, Response::Type::Json, param, useDefaultFail, std::move(done));
}

void HttpManager::RequestJson(const std::string& action, const std::string& sendJsonData, bool useDefaultFail,
                              Completion done) {
  RequestJson(Type::Main, action, Response::Type::Json, sendJsonData, useDefaultFail, std::move(done));
}

void HttpManager::Request(Type type, const std::string& action, const HttpParams& param, bool useDefaultFail,
                          Completion done) {
  Request(type, action, Response::Type::Json, param, useDefaultFail, std::move(done));
}

void HttpManager::Request(Type type, const std::string& action, Response::Type resType,
                          const std::optional<HttpParams>& param, bool useDefaultFail, Completion done) {
  auto builder = MakeRequestBuilder(type);
  if (!builder) {
    // The call ends here: no number is taken and neither completion step runs.
    Log::Error("Comm.newBuilder site not exist", type);
    return;
  }
  builder->SetAction(action).SetResponseType(resType);
  // Without parameters the builder's field list stays empty and the request goes out as an empty
  // form.
  if (param) builder->AddParamArray(*param);
  CallAsync(builder->Build(), useDefaultFail, std::move(done));
}

void HttpManager::RequestArray(Type type, const std::string& action, Response::Type resType, const HttpParams& param,
                               bool useDefaultFail, Completion done) {
  auto builder = MakeRequestBuilder(type);
  if (!builder) {
    Log::Error("Comm.newBuilder site not exist", type);
    return;
  }
  builder->SetAction(action).SetResponseType(resType);
  ::Request request = builder->Build();
  // The pairs are added after Build because the builder would merge equal keys: id, 1, id, 2 stays
  // id=1&id=2 here, but would become id=2 there.
  request.AddArrayParameter(param);
  CallAsync(std::move(request), useDefaultFail, std::move(done));
}

void HttpManager::RequestJson(Type type, const std::string& action, Response::Type resType,
                              const std::string& sendJson, bool useDefaultFail, Completion done) {
  auto builder = MakeRequestBuilder(type);
  if (!builder) {
    Log::Error("Comm.newBuilder site not exist", type);
    return;
  }
  // The Json request type makes Request::Send put the text in the raw body; with the default type
  // it would send a form.
  builder->SetAction(action).SetResponseType(resType).SetRequestType(::Request::ParamType::Json).AddParamJson(sendJson);
  CallAsync(builder->Build(), useDefaultFail, std::move(done));
}

void HttpManager::CallAsync(::Request request, bool useDefaultFail, Completion done) {
  const double start = engine::Time::unscaledTimeAsDouble();
  // The callback runs in a later frame, when this request object is gone, so the values it needs
  // are copied out first.
  const int32_t id = request.ID;
  const Response::Type responseType = request.ResponseType;
  // Taken at sending time, so that the callback can tell the quit upload, sent after BeginQuit,
  // from calls that were already under way.
  const bool sentOnQuit = IsQuitting();
  engine::net::Http::Send(request.Send(), [=, done = std::move(done)](const engine::net::HttpResponse& reply) {
    const int64_t ms = ElapsedMilliseconds(start);
    // Tested before any other outcome, so an earlier call's completion is dropped whether it
    // succeeded or failed.
    if (IsQuitting() && !sentOnQuit) {
      Log::Warning(fmt::format("[Comm #{0}] Ended after the quit began: its completion is dropped {1}ms", id, ms));
      return;
    }
    if (!reply.delivered) {
      // The client could not deliver any response: an empty Response, and no default line.
      Log::Error(fmt::format("[Comm #{0}] Error! invalid uri! {1}ms", id, ms), reply.error);
      // The caller still gets its completion, so code waiting for the end of the call goes on.
      if (done) done(Response());
      return;
    }
    Response res(responseType, &reply);
    if (res.Success) {
      Log::Info(fmt::format("[Comm #{0}] Success! {1}ms", id, ms), res.Message);
    } else if (res.StatusCode != 0) {
      Log::Error(fmt::format("[Comm #{0}] Fail! {1} {2}ms", id, res.StatusCode, ms), res.Message);
      Error(res, useDefaultFail);
    } else {
      Log::Error(fmt::format("[Comm #{0}] StatusCode is 0! {1} {2}ms", id, reply.error, ms), res.Message);
      Error(res, useDefaultFail);
    }
    // Runs after the log lines, on success and failure alike; the caller must look at the Response
    // to tell them apart.
    if (done) done(res);
  });
}

void HttpManager::Error(const Response& res, bool useDefaultFail) {
  if (useDefaultFail && res.StatusCode == 0) Log::Error("", res.Message);
}
