/*
 * Queues share requests and answers them from one frame hook, registered by the first Share and
 * reused afterwards. Share records the item at once, while the hook reads the configured outcome
 * when it answers, so SetOutcome also affects requests already waiting.
 */
#include "engine/platform/ShareSheet.h"

#include <utility>

#include "engine/host/Engine.h"

namespace engine::platform {
namespace {

using Done = std::function<void(ShareResult, const std::string&)>;

struct ShareStore {
  ShareResult result = ShareResult::Shared;
  std::string target = "com.example.messenger";
  std::vector<SharedItem> shared;
  std::vector<Done> pending;
  int hook = 0;
};

ShareStore& Store() { return Engine::Get().Service<ShareStore>(); }

}  // namespace

const char* ShareResultName(ShareResult result) {
  switch (result) {
    case ShareResult::Unknown: return "Unknown";
    case ShareResult::Shared: return "Shared";
    case ShareResult::NotShared: return "NotShared";
  }
  return "Unknown";
}

void ShareSheet::Share(std::string subject, std::string url, Done done) {
  ShareStore& s = Store();
  s.shared.push_back({std::move(subject), std::move(url)});
  s.pending.push_back(std::move(done));
  if (s.hook) return;
  ShareStore* store = &s;
  s.hook = Engine::Get().AddFrameHook([store] {
    if (store->pending.empty()) return;
    // The batch is taken out before callbacks run: one that shares again adds to the emptied queue
    // and is answered on a later run of the hook.
    auto answers = std::move(store->pending);
    store->pending.clear();
    for (auto& f : answers)
      if (f) f(store->result, store->target);
  });
}

void ShareSheet::SetOutcome(ShareResult result, std::string target) {
  Store().result = result;
  Store().target = std::move(target);
}

const std::vector<SharedItem>& ShareSheet::Shared() { return Store().shared; }

}  // namespace engine::platform
