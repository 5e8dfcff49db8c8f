/*
 * Simulates purchases from request to finish. Purchase queues a request, and a frame hook later
 * has Answer decide it from the configured products and outcomes, signing and keeping a completed
 * one before the caller's callback hears of it. The kept list backs Unfinished and is mirrored to
 * the state file until Finish removes the entry. State lives in one engine service that the
 * methods share. Call SetSigningKey before SetStateFile, because loading checks receipts with the
 * public key derived there.
 */
#include "engine/platform/Store.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "engine/host/Engine.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/platform/StoreReceipt.h"

namespace engine::platform {
namespace {

// The error reaches a result only when the outcome is not Complete.
struct Outcome {
  PurchaseOutcome outcome = PurchaseOutcome::Complete;
  std::string error;
};

struct PendingPurchase {
  std::string productId;
  std::string account;
  PurchaseCallback done;
};

// One completed purchase as the state file keeps it.
struct KeptPurchase {
  std::string account;
  std::string product;
  std::string transaction;
  std::string receipt;
  template <class V>
  void Visit(V& v) {
    v("account", account);
    v("product", product);
    v("transaction", transaction);
    v("receipt", receipt);
  }
};

struct StateFile {
  std::vector<KeptPurchase> unfinished;
  template <class V>
  void Visit(V& v) {
    v("unfinished", unfinished);
  }
};

// The outcome in byProduct wins over the general one in all. A non-zero hook means the frame hook
// is registered, which happens once.
struct StoreState {
  std::vector<StoreProduct> products;
  Outcome all;
  std::map<std::string, Outcome, std::less<>> byProduct;
  std::vector<PendingPurchase> pending;
  std::vector<std::string> requested;
  std::vector<PurchaseResult> answers;
  std::string signingKey;
  std::string publicKey;
  std::string statePath;
  StateFile kept;
  int hook = 0;
};

StoreState& State() { return Engine::Get().Service<StoreState>(); }

// Writes the whole kept list to a temporary file, then renames it over the old one. When the
// stream reports an error the function returns before the rename, so the previous file stays.
// Failures are logged and the list in memory is unaffected.
void Write(const StoreState& s) {
  if (s.statePath.empty()) return;
  std::error_code ec;
  const std::filesystem::path path(s.statePath);
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::string tmp = s.statePath + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << json::ToJson(s.kept);
    if (!out) {
      Debug::LogWarning("[Store] Could not write " + s.statePath);
      return;
    }
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) Debug::LogWarning("[Store] Could not write " + s.statePath);
}

// Decides one purchase when it is answered, not when it was asked for, so products and outcomes
// configured in between count. An unknown product fails even if an outcome is set for its id.
PurchaseResult Answer(StoreState& s, const PendingPurchase& asked) {
  PurchaseResult r;
  r.productId = asked.productId;
  r.account = asked.account;
  if (!Store::FindProduct(asked.productId)) {
    r.outcome = PurchaseOutcome::Failed;
    r.error = "unknown product";
    return r;
  }
  // With Cancelled set for "shop.pack.1" and Complete for the rest, that product is cancelled and
  // another known one completes.
  auto it = s.byProduct.find(asked.productId);
  const Outcome& o = it != s.byProduct.end() ? it->second : s.all;
  r.outcome = o.outcome;
  if (o.outcome != PurchaseOutcome::Complete) {
    r.error = o.error;
    return r;
  }
  r.transactionId = NewTransactionId();
  // Finish looks purchases up by this id, so none is kept without one.
  if (r.transactionId.empty()) {
    r.outcome = PurchaseOutcome::Failed;
    r.error = "no transaction id";
    return r;
  }
  r.receipt = SignReceipt(s.signingKey, r.account, r.productId, r.transactionId);
  // Kept and written before the callback runs, so the callback can already call Finish, and a game
  // that stops before finishing finds the purchase listed again.
  s.kept.unfinished.push_back({r.account, r.productId, r.transactionId, r.receipt});
  Write(s);
  return r;
}

// Whether a kept purchase is this store's: made for an account and signed with its key. A receipt
// that names no account (a key shipped with the game could have made it) proves nothing.
bool IsOurs(const StoreState& s, const KeptPurchase& k) {
  return !k.account.empty() && VerifyReceipt(s.publicKey, k.account, k.product, k.transaction, k.receipt);
}

PurchaseResult ResultOf(const KeptPurchase& k) {
  return {k.product, k.account, PurchaseOutcome::Complete, k.transaction, k.receipt, {}};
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

// Returns the first match among duplicate ids. The pointer leads into the product list, so do not
// hold it across SetProducts or Clear.
const StoreProduct* Store::FindProduct(std::string_view productId) {
  for (const auto& p : State().products)
    if (p.id == productId) return &p;
  return nullptr;
}

void Store::SetOutcome(PurchaseOutcome outcome, std::string error) { State().all = {outcome, std::move(error)}; }

void Store::SetOutcome(const std::string& productId, PurchaseOutcome outcome, std::string error) {
  State().byProduct[productId] = {outcome, std::move(error)};
}

void Store::Purchase(const std::string& productId, const std::string& account, PurchaseCallback done) {
  StoreState& s = State();
  s.requested.push_back(productId);
  s.pending.push_back({productId, account, std::move(done)});
  if (s.hook) return;
  // Answers arrive in a later frame, on the main thread; purchases started by an answer wait for
  // the frame after.
  StoreState* state = &s;
  s.hook = Engine::Get().AddFrameHook([state] {
    // Taking the batch out first keeps this loop valid when a callback starts another purchase.
    auto due = std::move(state->pending);
    state->pending.clear();
    for (auto& p : due) {
      PurchaseResult r = Answer(*state, p);
      // Recorded before the callback, which therefore already finds its own answer in Answers.
      state->answers.push_back(r);
      if (p.done) p.done(r);
    }
  });
}

int Store::Pending() { return static_cast<int>(State().pending.size()); }
const std::vector<std::string>& Store::Requested() { return State().requested; }
const std::vector<PurchaseResult>& Store::Answers() { return State().answers; }

void Store::SetSigningKey(std::string privateKeyPem) {
  StoreState& s = State();
  s.signingKey = std::move(privateKeyPem);
  // An unreadable private key gives an empty public key, with which no receipt verifies.
  s.publicKey = PublicKeyOf(s.signingKey);
}

std::string Store::DefaultSigningKeyFile() { return SourceTreeFile("engine/platform/store_signing_key.pem"); }

void Store::SetStateFile(std::string path) {
  StoreState& s = State();
  s.statePath = std::move(path);
  // The list in memory is replaced, not merged, so purchases kept before this call are forgotten
  // even when the new file is missing or unreadable.
  s.kept = StateFile{};
  if (s.statePath.empty()) return;
  std::ifstream in(s.statePath, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  StateFile read;
  if (!json::FromJson(text.str(), read)) {
    Debug::LogWarning("[Store] Unreadable state, starting empty: " + s.statePath);
    return;
  }
  // Entries are vetted one by one, so a bad one does not cost the others. A purchase completed
  // without a signing key has an empty receipt and is dropped here.
  for (KeptPurchase& k : read.unfinished) {
    if (IsOurs(s, k)) s.kept.unfinished.push_back(std::move(k));
    else Debug::LogWarning("[Store] Not a purchase of this store, dropped: " + k.transaction);
  }
  // Moving entries out leaves the size of the read list unchanged, so the sizes differ exactly
  // when something was dropped: 3 read and 2 kept rewrites the file without the third.
  if (s.kept.unfinished.size() != read.unfinished.size()) Write(s);
}

std::vector<PurchaseResult> Store::Unfinished() {
  std::vector<PurchaseResult> out;
  for (const KeptPurchase& k : State().kept.unfinished) out.push_back(ResultOf(k));
  return out;
}

std::vector<PurchaseResult> Store::Unfinished(const std::string& account) {
  // No account, no purchase of its own.
  if (account.empty()) return {};
  std::vector<PurchaseResult> out;
  for (const KeptPurchase& k : State().kept.unfinished)
    if (k.account == account) out.push_back(ResultOf(k));
  return out;
}

// Removes the purchase and saves the shorter list. A second call with the same id finds nothing
// and returns false without writing.
bool Store::Finish(const std::string& transactionId) {
  StoreState& s = State();
  auto& list = s.kept.unfinished;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->transaction == transactionId) {
      list.erase(it);
      Write(s);
      return true;
    }
  return false;
}

// The path is cleared and nothing is written, so a state file on disk keeps its contents. The
// frame hook stays registered and serves later purchases. The general outcome returns to Complete.
void Store::Clear() {
  StoreState& s = State();
  s.products.clear();
  s.all = {};
  s.byProduct.clear();
  s.pending.clear();
  s.requested.clear();
  s.answers.clear();
  s.statePath.clear();
  s.kept = StateFile{};
}

}  // namespace engine::platform
