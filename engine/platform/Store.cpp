#include "engine/platform/Store.h"

#include <map>
#include <utility>

#include "engine/host/Engine.h"

namespace engine::platform {
namespace {

struct Outcome {
  PurchaseOutcome outcome = PurchaseOutcome::Complete;
  std::string error;
};

struct PendingPurchase {
  std::string productId;
  PurchaseCallback done;
};

struct StoreState {
  std::vector<StoreProduct> products;
  Outcome all;
  std::map<std::string, Outcome, std::less<>> byProduct;
  std::vector<PendingPurchase> pending;
  std::vector<std::string> requested;
  std::vector<PurchaseResult> answers;
  uint64_t transactions = 0;
  int hook = 0;
};

StoreState& State() { return Engine::Get().Service<StoreState>(); }

PurchaseResult Answer(StoreState& s, const std::string& productId) {
  PurchaseResult r;
  r.productId = productId;
  if (!Store::FindProduct(productId)) {
    r.outcome = PurchaseOutcome::Failed;
    r.error = "unknown product";
    return r;
  }
  auto it = s.byProduct.find(productId);
  const Outcome& o = it != s.byProduct.end() ? it->second : s.all;
  r.outcome = o.outcome;
  if (o.outcome == PurchaseOutcome::Complete) r.transactionId = "TX" + std::to_string(++s.transactions);
  else r.error = o.error;
  return r;
}

}  // namespace

const char* PurchaseOutcomeName(PurchaseOutcome outcome) {
  switch (outcome) {
    case PurchaseOutcome::Complete: return "Complete";
    case PurchaseOutcome::Failed: return "Failed";
    case PurchaseOutcome::Cancelled: return "Cancelled";
  }
  return "Failed";
}

void Store::SetProducts(std::vector<StoreProduct> products) { State().products = std::move(products); }
const std::vector<StoreProduct>& Store::Products() { return State().products; }

const StoreProduct* Store::FindProduct(std::string_view productId) {
  for (const auto& p : State().products)
    if (p.id == productId) return &p;
  return nullptr;
}

void Store::SetOutcome(PurchaseOutcome outcome, std::string error) { State().all = {outcome, std::move(error)}; }

void Store::SetOutcome(const std::string& productId, PurchaseOutcome outcome, std::string error) {
  State().byProduct[productId] = {outcome, std::move(error)};
}

void Store::Purchase(const std::string& productId, PurchaseCallback done) {
  StoreState& s = State();
  s.requested.push_back(productId);
  s.pending.push_back({productId, std::move(done)});
  if (s.hook) return;
  // Answers arrive in a later frame, on the main thread; purchases started by an answer wait for
  // the frame after.
  StoreState* state = &s;
  s.hook = Engine::Get().AddFrameHook([state] {
    auto due = std::move(state->pending);
    state->pending.clear();
    for (auto& p : due) {
      PurchaseResult r = Answer(*state, p.productId);
      state->answers.push_back(r);
      if (p.done) p.done(r);
    }
  });
}

int Store::Pending() { return static_cast<int>(State().pending.size()); }
const std::vector<std::string>& Store::Requested() { return State().requested; }
const std::vector<PurchaseResult>& Store::Answers() { return State().answers; }

void Store::Clear() {
  StoreState& s = State();
  s.products.clear();
  s.all = {};
  s.byProduct.clear();
  s.pending.clear();
  s.requested.clear();
  s.answers.clear();
}

}  // namespace engine::platform
