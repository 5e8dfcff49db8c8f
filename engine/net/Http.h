#pragma once
// HTTP exchanges of the headless engine. A transport takes a request and completes it later, on
// the main thread, inside a frame (never inside Send). Two transports exist: the curl one (real
// sockets, polled once per frame) and an in-memory one for unit tests.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// How long an exchange may wait: for the connection, and for the server once connected (an
// exchange whose traffic stays below a byte a second for lowSpeedSeconds ends as a failure with
// no status; curl averages the rate over the last few seconds, so the bytes just sent count).
struct HttpTimeouts {
  int connectMilliseconds = 10000;
  int lowSpeedSeconds = 30;
};

struct HttpRequest {
  std::string method = "POST";
  std::string url;
  // Extra header lines as (name, value); the transport adds nothing of its own beyond what
  // HTTP/1.1 needs (Host, Content-Length).
  std::vector<std::pair<std::string, std::string>> headers;
  // The body as sent, and its content type (empty: no Content-Type header).
  std::string body;
  std::string contentType;
  // For form bodies: the fields in order, repeated keys kept (body holds their encoding).
  FormFields form;
  bool isForm = false;
  // The reply body is cut off (and the exchange fails) beyond this many bytes.
  std::size_t maxResponseBytes = 99999999;
  // None: the host's (Http::SetTimeouts) when sent through Http::Send, else the defaults.
  std::optional<HttpTimeouts> timeouts;

  // Sets a URL-encoded form body from the fields in order.
  void SetForm(FormFields fields);
  // Sets a raw body with its content type.
  void SetRawBody(std::string text, std::string type);
  // The value of a header set on this request ("" when none).
  std::string Header(std::string_view name) const;
};

struct HttpResponse {
  // False when no response could be delivered at all (host unknown, nothing listening,
  // malformed address): the transport's failure signal. status is then 0.
  bool delivered = false;
  // 2xx or 304 with the whole body received.
  bool success = false;
  int status = 0;
  std::string reason;  // the status line's reason phrase
  std::string body;
  std::string error;   // the transport's failure text, empty when none

  // A delivered reply; success follows the status.
  static HttpResponse Reply(int status, std::string body, std::string reason = {});
  // Connected, but no usable status line came back: delivered with status 0.
  static HttpResponse NoStatus(std::string error);
  // No response at all.
  static HttpResponse Failure(std::string error);
};

// The usual reason phrase of a status ("OK", "Not Found", ...; "" when unknown).
std::string_view ReasonPhrase(int status);
// 200 to 299, or 304.
bool IsSuccessStatus(int status);

// application/x-www-form-urlencoded, fields in order; unreserved characters kept, the rest %XX.
std::string EncodeForm(const FormFields& fields);
// Percent-encoding of one text as EncodeForm does it.
std::string EncodeComponent(std::string_view text);
// Undoes percent-encoding ('+' reads as a space); false (out unspecified) on a malformed escape.
bool DecodeComponent(std::string_view text, std::string& out);
// Reads a form body back (in order); false on a malformed escape. '+' reads as a space.
bool DecodeForm(std::string_view body, FormFields& out);

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // Starts an exchange; done runs in a later frame on the main thread, exactly once, unless the
  // transport is destroyed first.
  virtual void Send(HttpRequest request, HttpCallback done) = 0;
  // Exchanges started and not yet completed.
  virtual std::size_t InFlight() const = 0;
};

// The current host's transport (a curl transport unless a test or the runner set another).
class Http {
 public:
  static HttpTransport& Transport();
  static void SetTransport(std::unique_ptr<HttpTransport> transport);
  // Sends through the current transport; a request without time-outs of its own takes the host's.
  static void Send(HttpRequest request, HttpCallback done);
  // The host's time-outs for the exchanges sent from now on (the defaults until set).
  static void SetTimeouts(HttpTimeouts timeouts);
  static HttpTimeouts Timeouts();
  // Sees every finished exchange (the runner's report); an empty function removes it.
  using ExchangeObserver = std::function<void(const HttpRequest&, const HttpResponse&)>;
  static void SetExchangeObserver(ExchangeObserver observer);
};

}  // namespace engine::net
