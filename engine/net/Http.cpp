/*
 * Builds HTTP requests and responses, converts form fields to and from their encoded text, and
 * hands exchanges to the current transport. The transport, the time-outs and the observer are kept
 * as services of the engine, so a change applies to whatever is sent through that engine
 * afterwards. Http::Send fills in missing time-outs, wraps the callback when an observer is set,
 * and passes the request on. The reply comes back through that wrapper: observer first, then the
 * caller's callback.
 */
#include "engine/net/Http.h"

#include <cctype>

#include "engine/host/Engine.h"
#include "engine/net/CurlTransport.h"
#include "engine/text/CaseFolding.h"

namespace engine::net {
namespace {

// The transport is owned here and stays null until Http::Transport() first needs one.
struct HttpState {
  std::unique_ptr<HttpTransport> transport;
  HttpTimeouts timeouts;
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void HttpRequest::SetForm(FormFields fields) {
  // Encoding has to come before the move, which takes the contents of fields away.
  body = EncodeForm(fields);
  form = std::move(fields);
  isForm = true;
  contentType = "application/x-www-form-urlencoded";
}

void HttpRequest::SetRawBody(std::string text, std::string type) {
  body = std::move(text);
  // The old fields go too, so form and isForm never describe a body that has been replaced.
  form.clear();
  isForm = false;
  contentType = std::move(type);
}

std::string HttpRequest::Header(std::string_view name) const {
  // A non-empty contentType hides any Content-Type entry in headers. When it is empty the list is
  // searched like any other name, and the first of several equal names wins.
  if (text::EqualsIgnoreCaseAscii(name, "Content-Type") && !contentType.empty()) return contentType;
  for (const auto& [k, v] : headers)
    if (text::EqualsIgnoreCaseAscii(k, name)) return v;
  return {};
}

HttpResponse HttpResponse::Reply(int status, std::string body, std::string reason) {
  HttpResponse r;
  r.delivered = true;
  r.status = status;
  r.success = IsSuccessStatus(status);
  // An empty reason is filled from the table, so 404 gives "Not Found"; a status outside the
  // table, such as 418, keeps an empty reason.
  r.reason = reason.empty() ? std::string(ReasonPhrase(status)) : std::move(reason);
  r.body = std::move(body);
  return r;
}

HttpResponse HttpResponse::NoStatus(std::string error) {
  HttpResponse r;
  r.delivered = true;
  r.error = std::move(error);
  return r;
}

HttpResponse HttpResponse::Failure(std::string error) {
  HttpResponse r;
  r.error = std::move(error);
  return r;
}

bool IsSuccessStatus(int status) { return (status >= 200 && status <= 299) || status == 304; }

std::string_view ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Entity";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "";
  }
}

std::string EncodeComponent(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The bytes are read as unsigned because std::isalnum must not get a negative value, and because
  // c >> 4 must stay within 0 to 15 to index kHex. A space (0x20) becomes %20, and a literal plus
  // becomes %2B, so DecodeComponent does not turn it into a space.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::string EncodeForm(const FormFields& fields) {
  std::string out;
  for (const auto& [k, v] : fields) {
    // Each pair writes at least its "=", so out is empty only before the first pair, even when
    // keys and values are empty.
    if (!out.empty()) out.push_back('&');
    out += EncodeComponent(k);
    out.push_back('=');
    out += EncodeComponent(v);
  }
  return out;
}

bool DecodeComponent(std::string_view text, std::string& out) {
  // Since out is cleared before text is read, text must not be a view into out.
  out.clear();
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%') {
      // Two characters must follow the percent sign. "%4" fails here (0 + 2 >= 2), while "%41"
      // passes and gives 4 * 16 + 1 = 65, the letter A.
      if (i + 2 >= text.size()) return false;
      const int hi = HexValue(text[i + 1]);
      const int lo = HexValue(text[i + 2]);
      if (hi < 0 || lo < 0) return false;
      out.push_back(static_cast<char>(hi * 16 + lo));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return true;
}


bool DecodeForm(std::string_view body, FormFields& out) {
  out.clear();
  if (body.empty()) return true;
  std::size_t start = 0;
  // The <= lets a trailing "&" be seen as an empty pair and refused: for "a=1&" start reaches 4,
  // equal to the size. For "a=1" start also becomes 4, past the size of 3, and the loop ends.
  while (start <= body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view pair = body.substr(start, end - start);
    if (pair.empty()) return false;
    const std::size_t eq = pair.find('=');
    std::string key, value;
    // Only the first "=" splits, so "a=b=c" gives the value "b=c". Without one, substr takes the
    // whole pair as the key and the value stays empty. After a false return, out still holds the
    // pairs read before the bad one.
    if (!DecodeComponent(pair.substr(0, eq), key)) return false;
    if (eq != std::string_view::npos && !DecodeComponent(pair.substr(eq + 1), value)) return false;
    if (key.empty()) return false;
    out.emplace_back(std::move(key), std::move(value));
    start = end + 1;
  }
  return true;
}

namespace {
struct ExchangeObserverSlot {
  Http::ExchangeObserver observer;
};
}  // namespace

void Http::SetExchangeObserver(ExchangeObserver observer) {
  Engine::Get().Service<ExchangeObserverSlot>().observer = std::move(observer);
}

void Http::SetTimeouts(HttpTimeouts timeouts) { Engine::Get().Service<HttpState>().timeouts = timeouts; }

HttpTimeouts Http::Timeouts() { return Engine::Get().Service<HttpState>().timeouts; }

void Http::Send(HttpRequest request, HttpCallback done) {
  // Filled in before the copy below is made, so the observer sees the time-outs really used.
  if (!request.timeouts) request.timeouts = Timeouts();
  auto& slot = Engine::Get().Service<ExchangeObserverSlot>();
  // Decided at sending: an exchange sent while no observer is set is not reported, even if one is
  // set before it completes.
  if (!slot.observer) {
    Transport().Send(std::move(request), std::move(done));
    return;
  }
  HttpRequest copy = request;
  Transport().Send(std::move(request), [copy = std::move(copy), done = std::move(done)](const HttpResponse& reply) {
    // Looked up again at completion, so an observer replaced or removed in the meantime is
    // respected.
    auto& s = Engine::Get().Service<ExchangeObserverSlot>();
    if (s.observer) s.observer(copy, reply);
    if (done) done(reply);
  });
}

HttpTransport& Http::Transport() {
  auto& state = Engine::Get().Service<HttpState>();
  if (!state.transport) state.transport = std::make_unique<CurlTransport>();
  return *state.transport;
}

void Http::SetTransport(std::unique_ptr<HttpTransport> transport) {
  // The previous transport is destroyed here, so references from Transport() end with it and its
  // pending callbacks are dropped. After a null pointer, the next Transport() call creates a curl
  // transport.
  Engine::Get().Service<HttpState>().transport = std::move(transport);
}

}  // namespace engine::net
