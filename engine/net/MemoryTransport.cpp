/*
 * Answers HTTP requests from registered handlers, without sockets. Send records a request and
 * queues it with the frame from which it is due; a frame hook runs Deliver, which picks a handler
 * for each due request and calls its completion. A shared flag tells the hook and a running
 * delivery whether the transport still exists.
 */
#include "engine/net/MemoryTransport.h"

#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace engine::net {

MemoryTransport::MemoryTransport() {
  engine_ = &Engine::Get();
  std::weak_ptr<bool> alive = alive_;
  // The hook holds only a weak reference to the flag, so if it outlives the transport it finds the
  // flag gone or false and does not touch this.
  hookId_ = engine_->AddFrameHook([this, alive] {
    if (auto a = alive.lock(); a && *a) Deliver();
  });
}

MemoryTransport::~MemoryTransport() {
  *alive_ = false;
  // The stored pointer is compared before it is used, since the engine may no longer be the
  // current one when the transport goes.
  if (Engine::Current() == engine_) engine_->RemoveFrameHook(hookId_);
}

void MemoryTransport::On(const std::string& path, Handler handler) { handlers_[path] = std::move(handler); }

void MemoryTransport::Reply(const std::string& path, int status, std::string body) {
  On(path, [status, body = std::move(body)](const HttpRequest&) { return HttpResponse::Reply(status, body); });
}

void MemoryTransport::Remove(const std::string& path) { handlers_.erase(path); }

std::string MemoryTransport::PathOf(const std::string& url) {
  std::string rest = url;
  if (auto scheme = rest.find("://"); scheme != std::string::npos) {
    rest = rest.substr(scheme + 3);
    auto slash = rest.find('/');
    rest = slash == std::string::npos ? std::string("/") : rest.substr(slash);
  }
  if (auto q = rest.find('?'); q != std::string::npos) rest = rest.substr(0, q);
  return rest;
}

bool MemoryTransport::Matches(const std::string& url, const std::string& path) {
  const std::string p = PathOf(url);
  std::string want = path;
  if (!want.empty() && want.front() == '/') return p == want;
  // For the path "/a/b", "b" matches because a slash stands before it; for "/ab" it does not. The
  // strict size test keeps the index of that slash from going below zero.
  return p.size() > want.size() && p.ends_with(want) && p[p.size() - want.size() - 1] == '/';
}

std::vector<HttpRequest> MemoryTransport::RequestsTo(const std::string& path) const {
  std::vector<HttpRequest> out;
  for (const auto& r : requests_)
    if (Matches(r.url, path)) out.push_back(r);
  return out;
}

void MemoryTransport::Send(HttpRequest request, HttpCallback done) {
  requests_.push_back(request);
  pending_.push_back(Pending{Time::frameCount() + delayFrames_, std::move(request), std::move(done)});
}

void MemoryTransport::Deliver() {
  const int64_t frame = Time::frameCount();
  // Take what is due first: answers may send new requests, which wait for a later frame.
  std::vector<Pending> due;
  // Only the front is tested, which keeps the order of sending: after the delay is lowered, a
  // newer request still waits behind an older one that is not yet due. Requests taken out here no
  // longer count in InFlight, even before their completions run.
  while (!pending_.empty() && pending_.front().readyFrame <= frame) {
    due.push_back(std::move(pending_.front()));
    pending_.pop_front();
  }
  std::weak_ptr<bool> alive = alive_;
  for (auto& p : due) {
    // A completion may destroy this transport. The flag is therefore checked before each use of a
    // member, and the rest of the due requests are dropped unanswered.
    if (auto a = alive.lock(); !a || !*a) return;
    Handler best;  // a copy: the handler may change the registrations
    std::size_t bestLength = 0;
    for (const auto& [path, handler] : handlers_) {
      // For "/a/b", a registration of "/a/b" beats "a/b", which beats "b".
      if (Matches(p.request.url, path) && (!best || path.size() > bestLength)) {
        best = handler;
        bestLength = path.size();
      }
    }
    HttpResponse response = best ? best(p.request) : HttpResponse::Reply(404, "");
    // An exception from one completion is logged and does not keep the others from running.
    try {
      if (p.done) p.done(response);
    } catch (const std::exception& ex) {
      Debug::LogError(std::string("[Http] completion threw: ") + ex.what());
    } catch (...) {
      Debug::LogError("[Http] completion threw");
    }
  }
}

}  // namespace engine::net
