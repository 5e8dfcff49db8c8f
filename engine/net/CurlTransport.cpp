#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/host/Engine.h"
#include "engine/log/Debug.h"

namespace engine::net {
namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  CURL* easy = nullptr;
  std::uint64_t order = 0;  // when it was sent, among the transport's exchanges
  HttpRequest request;
  HttpCallback done;
  curl_slist* headers = nullptr;
  std::string body;
  std::string reason;
  bool tooLarge = false;
  int sendings = 0;          // times curl put the request on a connection
  bool resendRefused = false;  // curl went to send it a second time
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->body.size() + n > t->request.maxResponseBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, n);
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    // "HTTP/1.1 200 OK\r\n": the reason is what follows the code; a later status line (after
    // an interim 100 reply) replaces it.
    t->reason.clear();
    const size_t first = line.find(' ');
    if (first != std::string_view::npos) {
      const size_t second = line.find(' ', first + 1);
      if (second != std::string_view::npos) {
        std::string_view r = line.substr(second + 1);
        while (!r.empty() && (r.back() == '\r' || r.back() == '\n')) r.remove_suffix(1);
        t->reason = std::string(r);
      }
    }
  }
  return n;
}

// Called each time curl is about to put the request on a connection: a second time is curl's own
// sending again after the first connection died, which is refused.
int OnPrerequest(void* user, char*, char*, int, int) {
  auto* t = static_cast<Transfer*>(user);
  if (t->sendings++ == 0) return CURL_PREREQFUNC_OK;
  t->resendRefused = true;
  return CURL_PREREQFUNC_ABORT;
}

// Errors after which the server was reached but gave no usable status line.
bool ReachedServer(CURLcode code) {
  switch (code) {
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
      return true;
    default:
      return false;
  }
}

}  // namespace

struct CurlTransport::Impl {
  CurlOptions options;
  Engine* engine = nullptr;
  int hookId = 0;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  CURLM* multi = nullptr;
  CURLSH* share = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::vector<std::unique_ptr<Transfer>> unstarted;  // completed as failures by the next poll
  std::uint64_t sent = 0;  // exchanges sent so far
  std::string noProxy;
  // When the last exchange ended (kept connections only).
  std::chrono::steady_clock::time_point lastEnded{};

  void MakeMulti() {
    multi = curl_multi_init();
    if (options.keptConnectionMilliseconds > 0) curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 1L);
  }

  HttpResponse Finish(Transfer& t, CURLcode code) {
    if (t.resendRefused) return HttpResponse::NoStatus("the connection closed before the reply; the request is not sent again");
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    if (code != CURLE_OK) {
      error = t.tooLarge || code == CURLE_FILESIZE_EXCEEDED ? "reply larger than " + std::to_string(t.request.maxResponseBytes) + " bytes"
                         : (t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(code)));
    }
    if (code == CURLE_OK) {
      HttpResponse r = HttpResponse::Reply(static_cast<int>(status), std::move(t.body), t.reason);
      r.reason = t.reason;
      return r;
    }
    if (status > 0) {
      HttpResponse r = HttpResponse::Reply(static_cast<int>(status), std::move(t.body), t.reason);
      r.reason = t.reason;
      r.success = false;  // the body is incomplete
      r.error = std::move(error);
      return r;
    }
    if (ReachedServer(code)) return HttpResponse::NoStatus(std::move(error));
    return HttpResponse::Failure(std::move(error));
  }
};

CurlTransport::CurlTransport(CurlOptions options) : impl_(std::make_unique<Impl>()) {
  GlobalInit();
  impl_->options = options;
  for (const char* name : {"NO_PROXY", "no_proxy"}) {
    if (const char* v = std::getenv(name); v && *v) {
      impl_->noProxy = v;
      break;
    }
  }
  if (impl_->noProxy != "*") impl_->noProxy += std::string(impl_->noProxy.empty() ? "" : ",") + "localhost,127.0.0.1,::1";
  impl_->MakeMulti();
  impl_->share = curl_share_init();
  curl_share_setopt(impl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  impl_->engine = &Engine::Get();
  std::weak_ptr<bool> alive = impl_->alive;
  impl_->hookId = impl_->engine->AddFrameHook([this, alive] {
    if (auto a = alive.lock(); a && *a) Poll();
  });
}

CurlTransport::~CurlTransport() {
  *impl_->alive = false;
  if (Engine::Current() == impl_->engine) impl_->engine->RemoveFrameHook(impl_->hookId);
  for (auto& [easy, t] : impl_->transfers) curl_multi_remove_handle(impl_->multi, easy);
  impl_->transfers.clear();
  curl_multi_cleanup(impl_->multi);
  curl_share_cleanup(impl_->share);
}

void CurlTransport::SetFrameWait(int milliseconds) { impl_->options.frameWaitMilliseconds = milliseconds; }
void CurlTransport::SetWaitForReply(bool wait) { impl_->options.waitForReply = wait; }

std::size_t CurlTransport::InFlight() const { return impl_->transfers.size() + impl_->unstarted.size(); }

void CurlTransport::Send(HttpRequest request, HttpCallback done) {
  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  t->done = std::move(done);
  t->order = impl_->sent++;
  CURL* e = curl_easy_init();
  t->easy = e;
  const HttpRequest& r = t->request;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Loopback never goes through a proxy, whatever the environment says.
  curl_easy_setopt(e, CURLOPT_NOPROXY, impl_->noProxy.c_str());
  curl_easy_setopt(e, CURLOPT_SHARE, impl_->share);
  curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");  // cookie engine on, jar in memory
  // curl sends a request again by itself when a connection it used before dies before the reply;
  // a request must never reach a server twice, so a second sending is refused.
  curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &OnPrerequest);
  curl_easy_setopt(e, CURLOPT_PREREQDATA, t.get());
  if (impl_->options.keptConnectionMilliseconds <= 0) {
    curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
  } else if (impl_->transfers.empty() &&
             std::chrono::steady_clock::now() - impl_->lastEnded >
                 std::chrono::milliseconds(impl_->options.keptConnectionMilliseconds)) {
    // Idle too long: the server may be closing it right now.
    curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
  }
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxResponseBytes));
  // A server that accepts and then says nothing ends the exchange after about the low-speed time.
  const HttpTimeouts timeouts = r.timeouts.value_or(HttpTimeouts{});
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connectMilliseconds));
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeouts.lowSpeedSeconds));

  const bool hasBody = r.method != "GET";
  if (r.method == "GET") {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  } else {
    if (r.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
  }
  // Only the headers asked for: no "Expect: 100-continue", and no content type curl would guess.
  t->headers = curl_slist_append(t->headers, "Expect:");
  if (hasBody) {
    const std::string type = r.contentType.empty() ? "Content-Type:" : "Content-Type: " + r.contentType;
    t->headers = curl_slist_append(t->headers, type.c_str());
  }
  for (const auto& [k, v] : r.headers) {
    const std::string line = k + ": " + v;
    t->headers = curl_slist_append(t->headers, line.c_str());
  }
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

  if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) {
    // Cannot even start: completes as a failure in the next poll, never inside Send.
    impl_->unstarted.push_back(std::move(t));
    return;
  }
  impl_->transfers.emplace(e, std::move(t));
}

void CurlTransport::Poll() {
  std::weak_ptr<bool> alive = impl_->alive;
  auto gone = [&alive] {
    auto a = alive.lock();
    return !a || !*a;
  };
  using Finished = std::vector<std::pair<std::unique_ptr<Transfer>, HttpResponse>>;
  // Moves the exchanges that completed (and those that never started) to finished.
  auto collect = [this](Finished& finished) {
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    for (auto& t : impl_->unstarted) finished.emplace_back(std::move(t), HttpResponse::Failure("could not start the transfer"));
    impl_->unstarted.clear();
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = impl_->transfers.find(msg->easy_handle);
      if (it == impl_->transfers.end()) continue;
      const CURLcode code = msg->data.result;
      curl_multi_remove_handle(impl_->multi, msg->easy_handle);
      HttpResponse response = impl_->Finish(*it->second, code);
      finished.emplace_back(std::move(it->second), std::move(response));
      impl_->transfers.erase(it);
      impl_->lastEnded = std::chrono::steady_clock::now();
    }
  };
  // Runs the completions after the bookkeeping, so a callback may start new exchanges (or even
  // replace this transport).
  auto deliver = [&gone](Finished& finished) {
    for (auto& [t, response] : finished) {
      if (gone()) return;
      try {
        if (t->done) t->done(response);
      } catch (const std::exception& ex) {
        Debug::LogError(std::string("[Http] completion threw: ") + ex.what());
      } catch (...) {
        Debug::LogError("[Http] completion threw");
      }
    }
  };
  if (InFlight() == 0) return;
  Finished finished;
  collect(finished);
  if (impl_->options.waitForReply) {
    // Blocking: every exchange in flight when the frame polls is due in this frame. The frame
    // sleeps on the sockets until each has its reply (or its own connect or low-speed time-out),
    // then runs the completions in the order the exchanges were sent, so which reply the machine
    // brings first changes nothing. What a completion sends is due in the next frame.
    while (!impl_->transfers.empty()) {
      int events = 0;
      curl_multi_poll(impl_->multi, nullptr, 0, 100, &events);
      collect(finished);
    }
    std::sort(finished.begin(), finished.end(), [](const auto& a, const auto& b) { return a.first->order < b.first->order; });
    deliver(finished);
    return;
  }
  deliver(finished);
  if (gone() || impl_->options.frameWaitMilliseconds <= 0 || impl_->transfers.empty()) return;
  int events = 0;
  curl_multi_poll(impl_->multi, nullptr, 0, impl_->options.frameWaitMilliseconds, &events);
  finished.clear();
  collect(finished);
  deliver(finished);
}

void CurlTransport::CloseIdleConnections() {
  if (!impl_->transfers.empty()) return;
  curl_multi_cleanup(impl_->multi);
  impl_->MakeMulti();
}

std::vector<std::string> CurlTransport::Cookies() const {
  std::vector<std::string> out;
  CURL* e = curl_easy_init();
  if (!e) return out;
  curl_easy_setopt(e, CURLOPT_SHARE, impl_->share);
  curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");
  curl_slist* list = nullptr;
  if (curl_easy_getinfo(e, CURLINFO_COOKIELIST, &list) == CURLE_OK) {
    for (curl_slist* p = list; p; p = p->next) out.emplace_back(p->data);
    curl_slist_free_all(list);
  }
  curl_easy_cleanup(e);
  return out;
}

}  // namespace engine::net
