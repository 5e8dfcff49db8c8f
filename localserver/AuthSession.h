#pragma once
// What the local server's endpoint files share: the session of a request, form bodies and the
// reply envelope {"event": checksum, "response": payload} or {"message": text}.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Http.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace localserver {

class Store;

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
