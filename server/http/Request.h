#pragma once
// One numbered request to a server: address, method, parameters and how the reply is read.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/Http.h"
#include "server/http/Response.h"

// Parameters as callers give them: keys and values alternately, any of them possibly missing.
using HttpParams = std::vector<std::optional<std::string>>;

class Request {
 public:
  enum class ParamType { Json = 0, KeyValue = 1 };

  // Takes the next request number.
  Request();

  int32_t ID = 0;
  std::string Uri;
  std::string Methods = "POST";
  std::optional<std::vector<std::pair<std::string, std::string>>> ParamList;
  std::string ParamString;
  Response::Type ResponseType = Response::Type::Json;
  ParamType RequestType = ParamType::KeyValue;

  // The form fields in order from (key, value, key, value, ...); repeated keys are kept.
  Request& AddArrayParameter(const HttpParams& param);
  // The HTTP client's request for this one.
  engine::net::HttpRequest Send() const;

  // Each pair as key, "=", value, joined by "&" (unescaped).
  static std::string JoinPairs(const std::vector<std::pair<std::string, std::string>>& pairs);
};
