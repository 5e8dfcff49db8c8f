#pragma once
// The request layer: one base address per server, and the numbered POST exchanges that every
// server call makes. Each call starts at once and completes later, in a frame, with a Response,
// whatever happened on the wire, and writes one timing line:
//   "[Comm #{0}] Success! {1}ms", "[Comm #{0}] Fail! {1} {2}ms",
//   "[Comm #{0}] StatusCode is 0! {1} {2}ms", "[Comm #{0}] Error! invalid uri! {1}ms".
#include <functional>
#include <optional>
#include <string>

#include "server/http/Log.h"
#include "server/http/Request.h"
#include "server/http/RequestBuilder.h"
#include "server/http/Response.h"

class HttpManager {
 public:
  enum class Type { Main = 0, Service = 1, IpApi = 2, Reward = 3 };
  using Completion = std::function<void(const Response&)>;

  // Replaces the site map by an empty one.
  static void Init();
  // The application quits (the registry's quit step, before its upload): from here on only the
  // completions of calls sent since then (the quit upload) run. A call sent earlier still ends
  // with its timing line, but its completion, game code that the registry's end has left without
  // its managers, is dropped.
  static void BeginQuit();
  static bool IsQuitting();
  // Adds the site only when the type has none yet (the first address wins until the next Init).
  static void SetSite(Type type, std::string site);
  static std::optional<std::string> Site(Type type);

  // Keys and values alternately, as texts (none for a missing value).
  template <class... Values>
  static HttpParams MakeParam(const Values&... values) {
    return HttpParams{Log::ToArg(values)...};
  }
  // A builder on the site of the type; none when the type has no site.
  static std::optional<RequestBuilder> MakeRequestBuilder(Type type);

  // Game server, form fields by key (a repeated key keeps its first place and its last value).
  static void Request(const std::string& action, bool useDefaultFail, Completion done);
  static void Request(const std::string& action, const HttpParams& param, bool useDefaultFail, Completion done);
  // Game server, form fields in order with repeated keys kept.
  static void RequestArray(const std::string& action, const HttpParams& param, bool useDefaultFail, Completion done);
  // Game server, one raw JSON body.
  static void RequestJson(const std::string& action, const std::string& sendJsonData, bool useDefaultFail,
                          Completion done);
  static void Request(Type type, const std::string& action, const HttpParams& param, bool useDefaultFail,
                      Completion done);
  static void Request(Type type, const std::string& action, Response::Type resType,
                      const std::optional<HttpParams>& param, bool useDefaultFail, Completion done);
  static void RequestArray(Type type, const std::string& action, Response::Type resType, const HttpParams& param,
                           bool useDefaultFail, Completion done);
  static void RequestJson(Type type, const std::string& action, Response::Type resType, const std::string& sendJson,
                          bool useDefaultFail, Completion done);
  // The exchange of one built request.
  static void CallAsync(::Request request, bool useDefaultFail, Completion done);
  // The default failure line: with useDefaultFail and status 0, an error line with an empty first
  // value and the reply's status message.
  static void Error(const Response& res, bool useDefaultFail);

  friend std::optional<std::string> ToLogText(Type type);
};
