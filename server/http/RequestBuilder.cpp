/*
 * Gathers a request's parts through chained setters, each returning the builder itself. Nothing is
 * numbered until Build, so a builder given up earlier leaves no gap in the numbers.
 */
#include "server/http/RequestBuilder.h"

#include "server/http/Log.h"

RequestBuilder& RequestBuilder::SetAction(std::string action) {
  _action = std::move(action);
  return *this;
}

RequestBuilder& RequestBuilder::SetMethods(std::string method) {
  _methods = std::move(method);
  return *this;
}

RequestBuilder& RequestBuilder::SetResponseType(Response::Type type) {
  _responseType = type;
  return *this;
}

RequestBuilder& RequestBuilder::SetRequestType(Request::ParamType type) {
  _requestType = type;
  return *this;
}

RequestBuilder& RequestBuilder::AddParam(std::string key, std::string value) {
  // A linear search keeps the fields in the order first added: a=1, b=2, a=3 ends as a=3&b=2.
  for (auto& [k, v] : _param) {
    if (k == key) {
      v = std::move(value);
      return *this;
    }
  }
  _param.emplace_back(std::move(key), std::move(value));
  return *this;
}

RequestBuilder& RequestBuilder::AddParamArray(const HttpParams& param) {
  if (param.size() % 2 != 0) {
    Log::Error("RequestBuilder", "addParamArray", "odds_number_param");
    return *this;
  }
  for (std::size_t i = 0; i + 1 < param.size(); i += 2)
    if (param[i] && param[i + 1]) AddParam(*param[i], *param[i + 1]);
  return *this;
}

RequestBuilder& RequestBuilder::AddParamJson(std::string json) {
  _paramJson = std::move(json);
  return *this;
}

Request RequestBuilder::Build() const {
  // Takes the next number, so building twice gives two requests with different numbers.
  Request r;
  r.Uri = _site + _action.value_or(std::string());
  r.Methods = _methods;
  r.ResponseType = _responseType;
  // Form fields win over JSON text: the text is used only when no field was added.
  if (!_param.empty()) {
    r.ParamList = _param;
    r.ParamString = Request::JoinPairs(_param);
  } else {
    r.ParamString = _paramJson.value_or(std::string());
  }
  r.RequestType = _requestType;
  return r;
}
