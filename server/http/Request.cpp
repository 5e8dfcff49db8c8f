/*
 * Numbers a request and converts it for the HTTP client. Send reads ParamString for a JSON body
 * and ParamList for a form, so both must fit RequestType.
 */
#include "server/http/Request.h"

#include "server/http/Counter.h"
#include "server/http/Log.h"

// The number is used up on construction, even if the request is never sent.
Request::Request() : ID(Counter::Next("comm")) {}

std::string Request::JoinPairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string out;
  for (const auto& [k, v] : pairs) {
    if (!out.empty()) out.push_back('&');
    out += k;
    out.push_back('=');
    out += v;
  }
  return out;
}

Request& Request::AddArrayParameter(const HttpParams& param) {
  // An empty or odd list is refused whole, leaving earlier parameters unchanged.
  if (param.empty() || param.size() % 2 != 0) {
    Log::Error("Request", "addArrayParam", "invalid_param");
    return *this;
  }
  std::vector<std::pair<std::string, std::string>> list;
  for (std::size_t i = 0; i + 1 < param.size(); i += 2) {
    if (!param[i + 1]) {
      Log::Error("Request", "addArrayParam", "have_null_param");
      continue;
    }
    // A missing key becomes an empty one, whereas a missing value drops its pair above.
    list.emplace_back(param[i].value_or(std::string()), *param[i + 1]);
  }
  // Joined before the next line moves the list away.
  ParamString = JoinPairs(list);
  ParamList = std::move(list);
  return *this;
}

engine::net::HttpRequest Request::Send() const {
  engine::net::HttpRequest r;
  r.method = Methods;
  r.url = Uri;
  r.maxResponseBytes = 99999999;
  if (RequestType == ParamType::Json) {
    r.SetRawBody(ParamString, "application/json; charset=UTF-8");
  } else {
    r.SetForm(ParamList ? engine::net::FormFields(ParamList->begin(), ParamList->end()) : engine::net::FormFields{});
  }
  return r;
}
