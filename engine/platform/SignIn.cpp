/*
 * Queues sign-in callbacks and answers them from one frame hook, registered by the first
 * Authenticate and reused afterwards. Requests are counted when made, but the outcome is read when
 * the hook runs, so a change in between applies to waiting requests too.
 */
#include "engine/platform/SignIn.h"

#include <utility>
#include <vector>

#include "engine/host/Engine.h"

namespace engine::platform {
namespace {

using Done = std::function<void(SignInStatus, const std::string&)>;

struct SignInStore {
  SignInStatus outcome = SignInStatus::Success;
  std::string userId = "g0000000000000000001";
  int requests = 0;
  std::vector<Done> pending;
  int hook = 0;
};

SignInStore& Store() { return Engine::Get().Service<SignInStore>(); }

}  // namespace

const char* SignInStatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::InternalError: return "InternalError";
    case SignInStatus::Canceled: return "Canceled";
  }
  return "InternalError";
}

void SignIn::Authenticate(Done done) {
  SignInStore& s = Store();
  ++s.requests;
  s.pending.push_back(std::move(done));
  if (s.hook) return;
  SignInStore* store = &s;
  s.hook = Engine::Get().AddFrameHook([store] {
    if (store->pending.empty()) return;
    // Emptying the queue first lets a callback call Authenticate again without disturbing this
    // loop; that request waits for a later run.
    auto answers = std::move(store->pending);
    store->pending.clear();
    // Status and id are fixed for the whole batch, even if a callback changes the configured ones.
    const SignInStatus status = store->outcome;
    const std::string id = status == SignInStatus::Success ? store->userId : std::string();
    for (auto& f : answers)
      if (f) f(status, id);
  });
}

void SignIn::SetOutcome(SignInStatus status) { Store().outcome = status; }
void SignIn::SetUserId(std::string userId) { Store().userId = std::move(userId); }
const std::string& SignIn::UserId() { return Store().userId; }
int SignIn::Requests() { return Store().requests; }

}  // namespace engine::platform
