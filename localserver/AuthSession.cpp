#include "localserver/AuthSession.h"

#include <httplib.h>

#include <boost/json.hpp>
#include <cctype>
#include <string_view>

#include "engine/text/CaseFolding.h"
#include "localserver/LocalServer.h"
#include "localserver/Store.h"

namespace localserver {
namespace bj = boost::json;

void Routes::Post(const std::string& path, Handler handler) {
  const std::size_t cap = maxBodyBytes_;
  http_.Post(path, [cap, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res,
                                                       const httplib::ContentReader& reader) {
    if (req.is_multipart_form_data()) return ReplyFailure(res, 415, "UNSUPPORTED_MEDIA_TYPE");
    std::string body;
    bool tooLarge = false;
    const bool read = reader([&](const char* data, std::size_t size) {
      if (size > cap - body.size()) {
        tooLarge = true;
        return false;  // stops reading: the rest is never taken in
      }
      body.append(data, size);
      return true;
    });
    if (!read) {
      // The reader answers 413 itself for a declared length above the server's cap.
      if (tooLarge || res.status == 413) {
        res.set_header("Connection", "close");
        return ReplyFailure(res, 413, "PAYLOAD_TOO_LARGE");
      }
      return ReplyFailure(res, 400, "MALFORMED_BODY");
    }
    httplib::Request whole = req;
    whole.body = std::move(body);
    handler(whole, res);
  });
}

bool HasType(const std::string& header, std::string_view type) {
  if (header.size() < type.size()) return false;
  if (!engine::text::EqualsIgnoreCaseAscii(std::string_view(header).substr(0, type.size()), type)) return false;
  return header.size() == type.size() || header[type.size()] == ';' || header[type.size()] == ' ';
}

std::string SessionToken(const std::string& cookieHeader) {
  const std::string_view name = LocalServer::kSessionCookie;
  std::size_t pos = 0;
  while (pos < cookieHeader.size()) {
    std::size_t end = cookieHeader.find(';', pos);
    if (end == std::string::npos) end = cookieHeader.size();
    std::string_view part(cookieHeader.data() + pos, end - pos);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    if (part.size() > name.size() && part.starts_with(name) && part[name.size()] == '=')
      return std::string(part.substr(name.size() + 1));
    pos = end + 1;
  }
  return {};
}

std::optional<int64_t> RequireSession(Store& store, const httplib::Request& req, httplib::Response& res) {
  const std::string token = SessionToken(req.get_header_value("Cookie"));
  auto account = token.empty() ? std::nullopt : store.SessionAccount(token);
  if (!account) ReplyFailure(res, 401, "UNAUTHORIZED");
  return account;
}

bool ReadForm(const httplib::Request& req, httplib::Response& res, engine::net::FormFields& form) {
  const std::string type = req.get_header_value("Content-Type");
  if (!type.empty() && !HasType(type, "application/x-www-form-urlencoded")) {
    ReplyFailure(res, 415, "UNSUPPORTED_MEDIA_TYPE");
    return false;
  }
  if (!engine::net::DecodeForm(req.body, form)) {
    ReplyFailure(res, 400, "MALFORMED_FORM");
    return false;
  }
  return true;
}

bool IsJsonBody(const httplib::Request& req) { return HasType(req.get_header_value("Content-Type"), "application/json"); }

std::optional<std::string> FormValue(const engine::net::FormFields& form, const std::string& name) {
  const std::string* found = nullptr;
  for (const auto& [k, v] : form) {
    if (k != name) continue;
    if (found) return std::nullopt;
    found = &v;
  }
  if (!found) return std::nullopt;
  return *found;
}

void ReplyPayload(httplib::Response& res, Store& store, const std::string& payloadJson) {
  res.status = 200;
  bj::object body;
  body["event"] = store.EventChecksum();
  boost::system::error_code ec;
  bj::value payload = bj::parse(payloadJson, ec);
  body["response"] = ec ? bj::value(bj::object{}) : std::move(payload);
  res.set_content(bj::serialize(body), "application/json; charset=UTF-8");
}

void ReplyFailure(httplib::Response& res, int status, const std::string& message) {
  res.status = status;
  res.set_content(bj::serialize(bj::object{{"message", message}}), "application/json; charset=UTF-8");
}

}  // namespace localserver
