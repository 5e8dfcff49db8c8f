#pragma once
// What the local server's endpoint files share: the POST routes with their body cap, the session
// of a request, form bodies and the reply envelope {"event": checksum, "response": payload} or
// {"message": text}.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Http.h"

namespace httplib {
struct Request;
struct Response;
class Server;
}  // namespace httplib

namespace localserver {

class Store;

// Registers POST endpoints whose bodies are read under one size cap, whatever their framing (a
// length, chunks, or up to the end of the connection): a body beyond the cap is answered 413
// "PAYLOAD_TOO_LARGE" as soon as the cap is passed, without reading the rest, and the handler
// does not run. Multipart bodies are answered 415. The handler sees the whole body in req.body;
// req.params holds the query's fields only.
class Routes {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  Routes(httplib::Server& http, std::size_t maxBodyBytes) : http_(http), maxBodyBytes_(maxBodyBytes) {}
  // path: from the root, such as "/auth/login".
  void Post(const std::string& path, Handler handler);
  httplib::Server& http() { return http_; }

 private:
  httplib::Server& http_;
  std::size_t maxBodyBytes_;
};

// Whether a Content-Type header names that media type (compared without case; parameters after
// ";" are ignored).
bool HasType(const std::string& header, std::string_view type);
// The session token of a Cookie header ("a=b; session=TOKEN; c=d"), or empty.
std::string SessionToken(const std::string& cookieHeader);

// The account of the request's session cookie; otherwise answers 401 and gives none.
std::optional<int64_t> RequireSession(Store& store, const httplib::Request& req, httplib::Response& res);
// Reads a URL-encoded form body (an absent Content-Type counts as one); otherwise answers 415 or
// 400 and gives false.
bool ReadForm(const httplib::Request& req, httplib::Response& res, engine::net::FormFields& form);
// Whether the request's body is declared JSON.
bool IsJsonBody(const httplib::Request& req);
// The one value of a form field (none when absent or repeated).
std::optional<std::string> FormValue(const engine::net::FormFields& form, const std::string& name);

// A 200 reply with the envelope; payloadJson is the "response" object as JSON text.
void ReplyPayload(httplib::Response& res, Store& store, const std::string& payloadJson);
void ReplyFailure(httplib::Response& res, int status, const std::string& message);

}  // namespace localserver
