/*
 * Takes a product from the store's purchase to the granted goods. ObtainPackage starts a purchase,
 * and OnStoreAnswer passes a completed one to CheckPurchase, which sends the server the receipt
 * with copies of the records as they will stand afterwards. When the server accepts, Granted makes
 * the same changes on the live rows, hands out the rewards and finishes the purchase with the
 * store. Transaction ids under check are remembered, so ResumePurchases, which takes up unfinished
 * purchases, does not check one twice. The effect flags are worked out anew from the package rows
 * after each purchase.
 */
#include "server/IAPManager.h"

#include <fmt/format.h>

#include <any>
#include <array>
#include <utility>
#include <vector>

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "core/rewards/PackageGrant.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/json/Json.h"
#include "engine/platform/Analytics.h"
#include "engine/text/Format.h"
#include "housing/campfire/NPC_Campfire.h"
#include "server/CallOutcome.h"
#include "server/OxtelService.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "server/http/HttpManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_EventPackage.h"
#include "state/records/Json_Client_Cookware_Pass.h"
#include "state/records/Json_Client_IAPSpecialPack.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SeasonPass.h"
#include "world/CharacterManager.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "engine/text/CaseFolding.h"
#include "engine/text/Split.h"

namespace {

struct ProductEntry {
  int32_t idx;
  std::string_view id;
};

constexpr std::string_view kPrefix = "morvantle.";

// A number alone does not name a product: 10000 and 10001 are passes here and event packages in
// the next table. Code that starts from an id tells them apart by ".event." in its text.
constexpr std::array<ProductEntry, 49> kProducts = {{
    {1000, "morvantle.starter.1"},
    {1001, "morvantle.starter.2"},
    {1002, "morvantle.pack.adfree"},
    {1003, "morvantle.pack.808"},
    {1004, "morvantle.sale.adfree"},
    {1005, "morvantle.sale.808"},
    {1006, "morvantle.pack.balloon"},
    {1007, "morvantle.pack.officer"},
    {1008, "morvantle.pack.coin"},
    {1009, "morvantle.pack.bonfire"},
    {2001, "morvantle.pack.recipe"},
    {2002, "morvantle.pack.fish"},
    {2003, "morvantle.pack.information"},
    {2004, "morvantle.pack.churu"},
    {2005, "morvantle.gift.rabbit"},
    {2006, "morvantle.gift.pang"},
    {2007, "morvantle.gift.uto"},
    {2008, "morvantle.gift.coco"},
    {2009, "morvantle.gift.tarot"},
    {2010, "morvantle.gift.penguin"},
    {2011, "morvantle.gift.turtle"},
    {2012, "morvantle.gift.marinrabbit"},
    {2013, "morvantle.pack.recipedaily"},
    {2014, "morvantle.pack.recipeweekly"},
    {2015, "morvantle.pack.catjelly"},
    {3000, "morvantle.furniture.castle"},
    {3001, "morvantle.furniture.chess"},
    {3002, "morvantle.furniture.apple"},
    {3003, "morvantle.furniture.spring"},
    {3004, "morvantle.furniture.halloween25"},
    {5000, "morvantle.costume.springall"},
    {5001, "morvantle.costume.spring1"},
    {5002, "morvantle.costume.spring2"},
    {6000, "morvantle.remodel.summer"},
    {6001, "morvantle.remodel.catworld"},
    {7000, "morvantle.customize.playerslot1"},
    {7001, "morvantle.customize.playerslot2"},
    {7002, "morvantle.customize.playerslot3"},
    {7010, "morvantle.customize.partnerslot1"},
    {7011, "morvantle.customize.partnerslot2"},
    {7012, "morvantle.customize.partnerslot3"},
    {10000, "morvantle.pass.seasonmanco"},
    {10001, "morvantle.pass.remodeling"},
    {11000, "morvantle.pass.level"},
    {12000, "morvantle.pass.cookware1"},
    {12001, "morvantle.pass.cookware2"},
    {13000, "morvantle.special.remodel1"},
    {13001, "morvantle.special.remodel2"},
    {13002, "morvantle.special.remodel3"},
}};

// Event packages 10000 .. 10015, in number order.
constexpr std::array<std::string_view, 16> kEventProducts = {
    "morvantle.event.sunflower1",    "morvantle.event.sunflower2",    "morvantle.event.sunflower3",
    "morvantle.event.sunflower4",    "morvantle.event.hopi1",         "morvantle.event.hopi2",
    "morvantle.event.hopi3",         "morvantle.event.hopi4",         "morvantle.event.halloween25_1",
    "morvantle.event.halloween25_2", "morvantle.event.halloween25_3", "morvantle.event.halloween25_4",
    "morvantle.event.circus_1",      "morvantle.event.circus_2",      "morvantle.event.circus_3",
    "morvantle.event.circus_4"};
// The place in the table is the number: entry 4 is 10004. An entry put in the middle would
// renumber all that follow it, and with them the rows they are matched to.
constexpr int32_t kFirstEventProduct = 10000;

DataManager& Data() { return Managers::Data(); }


// Sets element `element` of a "/"-joined flag list to "true" and writes every element in lower
// case; a list too short for the element is filled up with "false".
std::string SetPurchasedFlag(const std::string& text, std::size_t element) {
  // Empty text counts as no elements, so element 1 turns it into "false/true". "True/false" with
  // element 4 becomes "true/false/false/false/true".
  std::vector<std::string> parts = text.empty() ? std::vector<std::string>{} : engine::text::Split(text, '/');
  while (parts.size() <= element) parts.emplace_back("false");
  parts[element] = "true";
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += "/";
    out += engine::text::ToLowerAscii(parts[i]);
  }
  return out;
}

template <class T>
RecordList<T> CopyOf(const RecordList<T>& live) {
  // The trip through JSON builds new rows, so a change made to the copy does not reach the live
  // row it came from.
  return ParseRecordRows<T>(RecordRowsToJson(live));
}

// Calls an operation on a named scene object while it is open.
void SendIfOpen(std::string_view objectName, std::string_view operation, const std::any& argument = {}) {
  if (engine::GameObject* g = engine::GameObject::FindGlobal(objectName)) g->SendMessage(operation, argument);
}

}  // namespace

// ---- product table

bool IAPManager::IsIncludeContent(int32_t idx) { return idx == 1002 || idx == 1004 || idx == 1006; }

// An unknown number gives an empty id. Event packages need GetEventProductId: 10000 is
// "morvantle.pass.seasonmanco" here and "morvantle.event.sunflower1" there.
std::string IAPManager::GetProductId(int32_t idx) {
  for (const auto& p : kProducts)
    if (p.idx == idx) return std::string(p.id);
  return {};
}

std::string IAPManager::GetEventProductId(int32_t idx) {
  const int32_t i = idx - kFirstEventProduct;
  // Tested while still signed, because a number below 10000 gives a negative place that the cast
  // would turn into a huge index. 10015 is the last number with an id; 10016 gives an empty one.
  if (i < 0 || i >= static_cast<int32_t>(kEventProducts.size())) return {};
  return std::string(kEventProducts[static_cast<std::size_t>(i)]);
}

// The reverse of both tables, with 0 for an unknown id. The cash products are not in a table:
// "morvantle.cash.3" gives 3. Their numbers stay below 1000, which is how ApplyPurchase tells them
// from packages.
int32_t IAPManager::GetClientDataWithProductId(std::string_view product) {
  if (product.find(".event.") != std::string_view::npos) {
    for (std::size_t i = 0; i < kEventProducts.size(); ++i)
      if (kEventProducts[i] == product) return kFirstEventProduct + static_cast<int32_t>(i);
    return 0;
  }
  for (int32_t n = 1; n <= 6; ++n)
    if (product == fmt::format("{0}cash.{1}", kPrefix, n)) return n;
  for (const auto& p : kProducts)
    if (p.id == product) return p.idx;
  return 0;
}

// ---- buying through the store

std::string IAPManager::GetPackageLabel(const std::string& productId) {
  const auto* product = engine::platform::Store::FindProduct(productId);
  if (!product) return {};
  return product->currencyCode + " " + engine::text::FormatGeneral(product->price);
}

// True means that the purchase was handed to the store, not that it was paid. The callback runs
// only after the server has accepted the purchase and the goods are granted; a purchase that does
// not complete drops it.
bool IAPManager::ObtainPackage(const std::string& productId, std::function<void()> callback) {
  if (isPurchasing()) {
    engine::Debug::LogWarning("[IAP] Purchase already waiting : " + purchasingProduct_);
    return false;
  }
  // The product and the callback are set before the store is asked, because OnStoreAnswer reads
  // both.
  purchasingProduct_ = productId;
  _callback = std::move(callback);
  // The store's purchase names the account it is made for: its receipt is good for this player only.
  engine::platform::Store::Purchase(productId, PlayerLogic::PlayerID, [](const engine::platform::PurchaseResult& result) {
    // The registry may be gone by the time the store answers.
    if (Managers::Instance()) Managers::IAP().OnStoreAnswer(result);
  });
  return true;
}

void IAPManager::OnStoreAnswer(const engine::platform::PurchaseResult& result) {
  // A completed purchase stays under way until the server has checked it.
  if (result.productId == purchasingProduct_ && result.outcome != engine::platform::PurchaseOutcome::Complete)
    purchasingProduct_.clear();
  if (result.outcome != engine::platform::PurchaseOutcome::Complete) {
    engine::Debug::Log(fmt::format("[IAP] Purchase {0} : {1} {2}", engine::platform::PurchaseOutcomeName(result.outcome),
                                   result.productId, result.error));
    _callback = nullptr;
    return;
  }
  // A purchase is checked once, however often the store reports it.
  if (result.transactionId.empty() || !checking_.insert(result.transactionId).second) {
    engine::Debug::LogWarning("[IAP] Purchase already checked : " + result.transactionId);
    if (result.productId == purchasingProduct_) purchasingProduct_.clear();
    return;
  }
  // The exchange empties the member, so the callback now belongs to this check alone and a later
  // purchase can set its own.
  CheckPurchase(result, std::exchange(_callback, nullptr), false);
}

void IAPManager::ResumePurchases() {
  for (const engine::platform::PurchaseResult& purchase : engine::platform::Store::Unfinished(PlayerLogic::PlayerID)) {
    // An id already in the set is being checked or was settled in this run. Taking it up again
    // could grant the purchase twice.
    if (!checking_.insert(purchase.transactionId).second) continue;
    engine::Debug::Log("[IAP] Unfinished purchase : " + purchase.productId + " " + purchase.transactionId);
    // No caller is waiting for a resumed purchase, hence the null callback. The last argument
    // keeps the check from touching purchasingProduct_ and makes Granted show the rewards.
    CheckPurchase(purchase, nullptr, true);
  }
}

namespace {

// "shop/purchase"'s body: the store's purchase and the records it changes.
struct PurchaseBody {
  std::string product;
  std::string transaction;
  std::string receipt;
  std::vector<DumpData> dump;
  template <class V>
  void Visit(V& v) {
    // The quoted names are the keys of the JSON body. A member can be renamed freely, but a
    // changed key changes what the server receives.
    v("product", product);
    v("transaction", transaction);
    v("receipt", receipt);
    v("dump", dump);
  }
};

}  // namespace

void IAPManager::CheckPurchase(const engine::platform::PurchaseResult& purchase, std::function<void()> callback,
                               bool resumed) {
  engine::Debug::Log("[IAP] Purchase Check : " + purchase.productId);
  // PurchaseRecords works on copies, so the live rows still show the product as not bought while
  // the server decides.
  PurchaseBody body{purchase.productId, purchase.transactionId, purchase.receipt, PurchaseRecords(purchase.productId).dump};
  // Rewards go into the body under the same condition under which CompletePurchase grants them.
  // The two must stay in step, or the server's records and the live rows would differ after the
  // purchase.
  const package_grant::ProductContents contents = package_grant::ContentsOf(purchase.productId);
  if (contents.grantedWithPurchase)
    for (DumpData& record : package_grant::RewardRecords(contents.rewards).dump) body.dump.push_back(std::move(record));
  // Until the server answers, nothing of the kinds the purchase carries is saved or uploaded over
  // them (the quit upload included).
  const std::vector<std::string> carried = CallOutcome::CarriedKeys(Dump{body.dump});
  // Tested before the hold is taken, so the early return below leaves no kind held.
  const bool sent = HttpManager::Site(HttpManager::Type::Main).has_value();
  if (!sent) {
    // No server to ask: the purchase stays unfinished for a later start.
    engine::Debug::LogWarning("[IAP] Purchase not checked : " + purchase.transactionId);
    if (!resumed && purchasingProduct_ == purchase.productId) purchasingProduct_.clear();
    // With the id taken out of the set, ResumePurchases can pick the purchase up again.
    checking_.erase(purchase.transactionId);
    return;
  }
  CallOutcome::Hold(carried);
  // The answer comes after this call has returned, so the lambda keeps its own copies of the
  // purchase and of the carried keys.
  HttpManager::RequestJson(
      "shop/purchase", engine::json::ToJson(body), true,
      [purchase, callback = std::move(callback), resumed, carried](const Response& res) {
        // Done first and for every outcome, even when the registry is gone, because each hold
        // needs its own release. It also has to come before Granted, whose saves concern the very
        // kinds that were held.
        CallOutcome::Release(carried);
        if (!Managers::Instance()) return;
        IAPManager& iap = Managers::IAP();
        // A resumed check leaves the product alone: a name found there belongs to a purchase the
        // player has started since, possibly of the same product.
        if (!resumed && iap.purchasingProduct_ == purchase.productId) iap.purchasingProduct_.clear();
        if (res.Success) return iap.Granted(purchase, callback, resumed);
        if (res.StatusCode == 409) {
          // Granted before (a run cut off after the server's check): the server holds its records.
          engine::Debug::LogWarning("[IAP] Purchase already granted : " + purchase.transactionId);
          // Granted is not called here, since it would lower the purchases left and give the
          // rewards a second time. The carried kinds follow the server's copy instead, and
          // finishing the purchase keeps the store from listing it as unfinished.
          CallOutcome::TakeServerOutcome("IAP", carried);
          engine::platform::Store::Finish(purchase.transactionId);
          return;
        }
        // Not granted: the purchase stays unfinished and is checked again at the town's next start.
        engine::Debug::LogWarning("[IAP] Purchase not checked : " + purchase.transactionId);
        iap.checking_.erase(purchase.transactionId);
        OxtelService::CheckError(422);
        // 0 is not an HTTP status, so the server's decision is unknown and it may have stored the
        // records already. The carried kinds are therefore settled by what the server holds.
        if (res.StatusCode == 0) CallOutcome::TakeServerOutcome("IAP", carried);
      });
}

void IAPManager::Granted(const engine::platform::PurchaseResult& purchase, std::function<void()> callback,
                         bool resumed) {
  // Set before CompletePurchase, whose last step reports the revenue from it.
  if (const auto* product = engine::platform::Store::FindProduct(purchase.productId)) _purchaseProduct = *product;
  _callback = std::move(callback);
  CompletePurchase(purchase.productId);
  // Finished only after the goods are recorded and granted. If the run ends before this line, the
  // store still lists the purchase, and the next check can settle it through the server's "already
  // granted" answer.
  engine::platform::Store::Finish(purchase.transactionId);
  // A purchase checked after a restart shows what it gave.
  if (resumed) {
    const package_grant::ProductContents contents = package_grant::ContentsOf(purchase.productId);
    if (contents.grantedWithPurchase && !contents.rewards.empty()) Managers::Data().ShowReward(contents.rewards);
  }
  PlayerLogic::GetPlayerInfo();
}

// ---- granting

void IAPManager::CompletePurchase(const std::string& productId) {
  engine::Debug::Log("[IAP] IAP Complete Purchase");
  // Has to come first: CheckNextPackage and Apply_IAPProduct both read the purchases left, which
  // this lowers.
  RecordPurchase(productId);
  const package_grant::ProductContents contents = package_grant::ContentsOf(productId);
  if (contents.grantedWithPurchase) package_grant::Grant(contents.rewards, contents.cause);
  CheckNextPackage(productId);
  // By now the rows are changed and the rewards granted, so the buyer's callback sees the new
  // state.
  CallbackInvoke();
  // Brings the effect flags up to date before the campfire keeper is told to check its state.
  Apply_IAPProduct();
  // The campfire package changes the keeper's looks and burn time at once in the town.
  if (productId == GetProductId(1009) && Managers::Scene().IsActiveScene(SceneType::Main))
    if (NPC_Campfire* keeper = Managers::Character().Campfire.Get()) keeper->CheckState();
  ReportRevenue();
}

namespace {

// The record lists a purchase changes, live or copied.
struct PurchaseLists {
  // The members are references, so one ApplyPurchase serves the live lists and the copies alike
  // and changes whichever it is given. The lists must outlive the call.
  RecordList<Json_Client_ShopPackage>& packages;
  RecordList<Json_Client_EventPackage>& events;
  RecordList<Json_Client_Player>& players;
  RecordList<Json_Client_SeasonPass>& seasons;
  RecordList<Json_Client_Cookware_Pass>& cookware;
  RecordList<Json_Client_IAPSpecialPack>& packs;
};

// Applies a purchase of the product to the lists: the package's purchases left (an event package's
// too), the special package notice, the pass and step pack flags. The kinds changed, in order.
std::vector<StorableDataType> ApplyPurchase(const std::string& productId, PurchaseLists lists) {
  std::vector<StorableDataType> changed;
  const int32_t n = IAPManager::GetClientDataWithProductId(productId);
  // Event products are dealt with and left here, because event numbers 10000 and 10001 would
  // otherwise reach the season pass branch below.
  if (productId.find(".event.") != std::string::npos) {
    if (n == 0) return changed;
    for (auto& row : lists.events)
      if (row && row->Index == n) row->Buy -= 1;
    changed.push_back(StorableDataType::EventPackage);
    return changed;
  }
  // Stops the cash products (1 to 6) and unknown ids (0), which have no package row to change.
  if (n < 1000) return changed;
  // Buy counts the purchases left. A package that can be bought once goes from 1 to 0, and
  // Apply_IAPProduct takes 0 as owned.
  for (auto& row : lists.packages)
    if (row && row->Index == n) row->Buy -= 1;
  // The kind is reported even if no row matched, so its list is then saved or sent unchanged.
  changed.push_back(StorableDataType::ShopPackage);
  if (n >= 3000 && n <= 3002) {
    if (!lists.players.empty() && lists.players.front()) lists.players.front()->IsSpecialPackageNotification = true;
    changed.push_back(StorableDataType::Player);
  }
  if (n == 10000 || n == 10001) {
    for (auto& row : lists.seasons)
      if (row && row->Index == n) row->PassPurchase = true;
    changed.push_back(StorableDataType::SeasonPass);
  }
  if (n == 12000 || n == 12001) {
    // One row, 12000, keeps the flags of both passes: product 12000 sets element 1 and product
    // 12001 sets element 4.
    for (auto& row : lists.cookware)
      if (row && row->Index == 12000) row->Purcahsed = SetPurchasedFlag(row->Purcahsed, n == 12000 ? 1 : 4);
    changed.push_back(StorableDataType::Cookware_Pass);
  }
  if (n >= 13000 && n <= 13002) {
    // All three packs share row 14000, three elements apart: 13000 sets element 2, 13001 sets
    // element 5 and 13002 sets element 8.
    for (auto& row : lists.packs)
      if (row && row->Index == 14000)
        row->Purchased = SetPurchasedFlag(row->Purchased, static_cast<std::size_t>(2 + (n - 13000) * 3));
    changed.push_back(StorableDataType::IAPSpecialPack);
  }
  return changed;
}

}  // namespace

// Gives the records as they will be once the purchase is made, each changed kind with its whole
// list rather than just the changed row. An empty product id, or one that changes nothing, gives
// an empty dump.
Dump IAPManager::PurchaseRecords(const std::string& productId) {
  Dump dump;
  if (productId.empty()) return dump;
  DataManager& data = Data();
  auto packages = CopyOf(data.Client_ShopPackageList);
  auto events = CopyOf(data.Client_EventPackageList);
  auto players = CopyOf(data.Client_PlayerList);
  auto seasons = CopyOf(data.Client_SeasonPassList);
  auto cookware = CopyOf(data.Client_Cookware_PassList);
  auto packs = CopyOf(data.Client_IAPSpecialPackList);
  for (StorableDataType kind : ApplyPurchase(productId, {packages, events, players, seasons, cookware, packs})) {
    std::string json;
    switch (kind) {
      case StorableDataType::ShopPackage: json = RecordRowsToJson(packages); break;
      case StorableDataType::EventPackage: json = RecordRowsToJson(events); break;
      case StorableDataType::Player: json = RecordRowsToJson(players); break;
      case StorableDataType::SeasonPass: json = RecordRowsToJson(seasons); break;
      case StorableDataType::Cookware_Pass: json = RecordRowsToJson(cookware); break;
      // Stands for the special packs. A further kind returned by ApplyPurchase needs its own case
      // above, or the special pack rows would go out under its key.
      default: json = RecordRowsToJson(packs); break;
    }
    for (DumpData& record : ServerManager::CreateDump(ServerManager::GetKeyString(kind), std::move(json)).dump)
      dump.dump.push_back(std::move(record));
  }
  return dump;
}

void IAPManager::RecordPurchase(const std::string& productId) {
  engine::Debug::Log("[IAP] IAP Purchase Record Start : " + productId);
  if (productId.empty()) return;
  // The same changes as the records the server keeps with the purchase, made on the live rows.
  DataManager& data = Data();
  for (StorableDataType kind :
       ApplyPurchase(productId, {data.Client_ShopPackageList, data.Client_EventPackageList, data.Client_PlayerList,
                                 data.Client_SeasonPassList, data.Client_Cookware_PassList, data.Client_IAPSpecialPackList}))
    data.Save(kind, false);
  const int32_t n = GetClientDataWithProductId(productId);
  // Both passes refresh the panel with 12000, the row that holds the flags of both.
  if (productId.find(".event.") == std::string::npos && (n == 12000 || n == 12001))
    SendIfOpen("CookwarePassPanel", "Init", int32_t{12000});
  engine::Debug::Log("[IAP] IAP Purchase Record End : " + productId);
}

// Follows up a purchase with the next offer. The number chosen waits in _nextPackageIdx until
// OpenIAPPopup shows it; buying "morvantle.pack.adfree", for instance, offers 1005 if that sale
// has State 0 and purchases left.
void IAPManager::CheckNextPackage(const std::string& productId) {
  engine::Debug::Log("[IAP] IAP Check Next Package");
  ShopDataHandler& shop = DataFinder::Shop();
  if (productId == "morvantle.pack.adfree") {
    if (auto sale = shop.FindClientShopPackageBy(1005); sale && sale->State == 0 && sale->Buy > 0)
      _nextPackageIdx = 1005;
  }
  if (productId == "morvantle.pack.adfree" || productId == "morvantle.sale.adfree") {
    // Only a row still at State 0 is moved on to 1 and saved, so buying the second of the two
    // products does not set it back or save it again.
    if (auto balloon = shop.FindClientShopPackageBy(1006); balloon && balloon->State == 0) {
      balloon->State = 1;
      Data().Save(StorableDataType::ShopPackage, false);
    }
  }
  if (productId == "morvantle.pack.808") {
    Json_Client_Player* player = Data().PlayerData();
    auto sale = shop.FindClientShopPackageBy(1004);
    if (player && !player->IAP_Open_ADSale_Catday && sale && sale->Buy > 0 && sale->State == 0) {
      // Saved with the player, so this offer is made once and not again in a later run.
      player->IAP_Open_ADSale_Catday = true;
      Data().Save(StorableDataType::Player, false);
      _nextPackageIdx = 1004;
    }
  }
  SendIfOpen("Panel_NormalPackage", "EnablePackage");
  SendIfOpen("Panel_NormalPackage", "Init");
  SendIfOpen("Panel_SpecialPackage_Customize", "Init");
  engine::Debug::Log("[IAP] IAP Check Next Package Complete");
}

void IAPManager::CallbackInvoke() {
  // The member is emptied before the callback runs. The callback thus runs once, and it may start
  // another purchase with a callback of its own without that one being lost.
  if (auto callback = std::exchange(_callback, nullptr)) callback();
  UIManager& ui = Managers::UI();
  if (ui.IsPopupVisible("IAPPurchase")) ui.HidePopup("IAPPurchase");
  if (ui.IsPopupVisible("IAPPurchase_Customize")) ui.HidePopup("IAPPurchase_Customize");
}

void IAPManager::Apply_IAPProduct() {
  engine::Debug::Log("[IAP] IAP Apply Start");
  // The loop below only sets flags, so they all have to start as false. This lets the method run
  // any number of times with the same result.
  ApplyInit();
  // A static package and the player's row of the same number (the rows are matched by Index,
  // not by their places in the two lists).
  for (const auto& row : Data().Model_ShopPackageList) {
    if (row.Index < 1002 || row.Index > 1011) continue;
    const auto record = DataFinder::Shop().FindClientShopPackageBy(row.Index);
    // A package counts as owned when the player has its row and no purchases are left; one without
    // a row gives no effect. The full-price and sale versions, such as 1002 and 1004, set the same
    // flag, so either is enough.
    if (!record || record->Buy > 0) continue;
    switch (row.Index) {
      case 1002:
      case 1004: Apply_RemoveAD = true; break;
      case 1003:
      case 1005: Apply_CatDay_Buff = true; break;
      case 1006: Apply_AutoBalloon = true; break;
      case 1007: Apply_NPC_Police = true; break;
      case 1008: Apply_NPC_TipCollector = true; break;
      case 1009: Apply_FurnitureBreak = true; break;
      case 1010: Apply_RemodelChurDouble = true; break;
      case 1011: Apply_RemodelFeverDouble = true; break;
      default: break;
    }
  }
  _removeAD = Apply_RemoveAD;
  // Sent after the loop, so that the buff object finds the finished flags.
  if (engine::GameObject* buff = Managers::UI().IAPBuff.gameObject()) buff->SendMessage("ApplyIAP");
  engine::Debug::Log("[IAP] IAP Apply Complete");
}

void IAPManager::ApplyInit() {
  Apply_RemoveAD = Apply_CatDay_Buff = Apply_AutoBalloon = Apply_NPC_Police = Apply_NPC_TipCollector =
      Apply_FurnitureBreak = Apply_RemodelChurDouble = Apply_RemodelFeverDouble = false;
  _removeAD = false;
}

void IAPManager::OpenIAPPopup() {
  // 0 means that no offer is waiting.
  if (_nextPackageIdx == 0) return;
  Managers::UI().ShowPopupThen<engine::GameObject>("IAPOpen", [](engine::GameObject& popup) {
    IAPManager& iap = Managers::IAP();
    SendPopupInit(&popup, iap._nextPackageIdx, std::function<void()>());
    // Cleared only once the popup has been given the number. Each offer is shown once, and
    // clearing it any earlier would hand the popup 0.
    iap._nextPackageIdx = 0;
  });
}

void IAPManager::ReportRevenue() {
  engine::Debug::Log("[IAP] IAP Revenue Report Start");
  // Empty when the store did not know the product in Granted; no event is sent then.
  if (_purchaseProduct) {
    const auto& p = *_purchaseProduct;
    const std::string price = engine::text::FormatGeneral(p.price);
    engine::platform::AnalyticsEvent event;
    event.name = "purchase_revenue";
    event.primary = false;
    event.secondary = true;
    // A purchase is one unit, so price and unit_price carry the same text.
    event.parameters = {{"currency", p.currencyCode}, {"price", price},   {"sku", p.id},      {"name", p.id},
                        {"category", p.id},           {"quantity", "1"}, {"unit_price", price}};
    engine::platform::Analytics::Send(std::move(event));
  }
  // Emptied so that a later purchase the store has no product for cannot be reported with this
  // one's price.
  _purchaseProduct.reset();
  engine::Debug::Log("[IAP] IAP Revenue Report Complete");
}
