#pragma once
// Collects the parts of one request on a site; Build makes the numbered Request.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/http/Request.h"
#include "server/http/Response.h"

class RequestBuilder {
 public:
  explicit RequestBuilder(std::string site) : _site(std::move(site)) {}

  RequestBuilder& SetAction(std::string action);
  RequestBuilder& SetMethods(std::string method);
  RequestBuilder& SetResponseType(Response::Type type);
  RequestBuilder& SetRequestType(Request::ParamType type);
  // One form field; a later value for the same key replaces the earlier one in its place.
  RequestBuilder& AddParam(std::string key, std::string value);
  RequestBuilder& AddParams(const HttpParams& data) { return AddParamArray(data); }
  // (key, value, key, value, ...): pairs with a missing key or value are skipped; an odd count
  // adds nothing.
  RequestBuilder& AddParamArray(const HttpParams& param);
  RequestBuilder& AddParamJson(std::string json);
  Request Build() const;

  std::string _site;
  std::optional<std::string> _action;
  std::vector<std::pair<std::string, std::string>> _param;
  std::optional<std::string> _paramJson;
  std::string _methods = "POST";
  Response::Type _responseType = Response::Type::Json;
  Request::ParamType _requestType = Request::ParamType::KeyValue;
};
