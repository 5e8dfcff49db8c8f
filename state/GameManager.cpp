#include "state/GameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/MergeDataHandler.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/platform/WebView.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "events/TokenEventManager.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Guest_Celeb.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_PlayerInventory.h"
#include "state/records/Json_Client_ProfileImage.h"
#include "state/records/Json_Client_Remodeling.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "world/camera/CameraController.h"

using engine::BigNumber;

namespace {

// The names of the costume categories, by a costume row's Category.
constexpr std::array<std::string_view, 9> kCostumeCategoryNames = {
    "Hair", "SkinColor", "Cloth", "Pants", "Dress", "Hat", "DollMask", "BigHat", "None"};

DataManager& Data() { return Managers::Data(); }

std::shared_ptr<Json_Client_PlayerInventory> InventoryRow(std::string_view name) {
  return DataFinder::General().FindClientPlayerInventoryCodeNameBy(name);
}

BigNumber ParseBig(std::string_view text) {
  auto v = BigNumber::Parse(text);
  return v ? *v : BigNumber();
}
double ParseDoubleOr0(std::string_view text) { return engine::text::ParseDouble(text).value_or(0.0); }

BigNumber ReadBig(std::string_view name) {
  auto row = InventoryRow(name);
  return row ? ParseBig(row->value) : BigNumber();
}
double ReadDouble(std::string_view name) {
  auto row = InventoryRow(name);
  return row ? ParseDoubleOr0(row->value) : 0.0;
}
int32_t ReadInt(std::string_view name) {
  auto row = InventoryRow(name);
  if (!row) return 0;
  if (auto v = engine::text::ParseInt(row->value)) return static_cast<int32_t>(*v);
  return static_cast<int32_t>(ParseDoubleOr0(row->value));
}
void WriteText(std::string_view name, std::string text) {
  if (auto row = InventoryRow(name)) row->value = std::move(text);
}

// "F0": rounded to a whole number, no decimals.
std::string F0(const BigNumber& v) { return BigNumber::Round(v).ToWholeString(); }
std::string F0(double v) { return engine::text::FormatFixed(v, 0); }

void Audit(const std::string& type, const std::string& value, std::string prev, std::string change, std::string now,
           const std::string& cause, bool isDelay = false) {
  if (ServerManager* server = Managers::Server())
    server->OnLog(type, value, std::move(prev), std::move(change), std::move(now), cause, isDelay);
}

void Report(std::string_view key, int64_t count) { Managers::Mission().ReceiveReport(key, count); }

// The amount cut to a whole number, at most cap.
int64_t WholeCapped(const BigNumber& v, int64_t cap) { return v >= BigNumber(cap) ? cap : v.ToInt64(); }

template <class T>
void Shot(const WidgetRef<T>& widget, const BigNumber& value, engine::GameObject* target) {
  if (engine::GameObject* go = widget.gameObject()) go->SendMessage("Shot", CurrencyShot{value, target});
}
template <class T>
void ShowNotice(const WidgetRef<T>& widget) {
  if (engine::GameObject* go = widget.gameObject()) go->SendMessage("ShowNotice");
}

bool IsTutorial() { return Managers::Tutorial().IsTutorial; }

bool ActiveSceneIsNamed(std::string_view name) {
  engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene();
  return scene && scene->name() == name;
}

bool IsVisitScene() {
  const SceneType s = Managers::Scene().CurrentSceneType;
  return s == SceneType::OtherPlayer || s == SceneType::OtherPlayerHouse || s == SceneType::OtherResidentHouse;
}

// Opens a popup and hands it its Init arguments once it is up.
template <class... A>
void ShowPopupWith(std::string name, A... args) {
  Managers::UI().ShowPopup(name, [name, args...] {
    if (!Managers::Instance()) return;
    SendPopupInit(Managers::UI().Popups().Instance("Popup_" + name), args...);
  });
}

std::string DumpFirstData(const Dump& dump) { return dump.dump.empty() ? std::string() : dump.dump.front().data; }

}  // namespace

// ---- balances

BigNumber GameManager::Coin() const { return ReadBig("Coin"); }
void GameManager::SetCoin(const BigNumber& value) { WriteText("Coin", value.ToString()); }
BigNumber GameManager::Chur() const { return ReadBig("Chur"); }
void GameManager::SetChur(const BigNumber& value) { WriteText("Chur", value.ToString()); }
double GameManager::FishCoin() const { return ReadDouble("FishCoin"); }
void GameManager::SetFishCoin(double value) { WriteText("FishCoin", engine::text::FormatGeneral(value)); }
double GameManager::GoldScoop() const { return ReadDouble("GoldScoop"); }
void GameManager::SetGoldScoop(double value) { WriteText("GoldScoop", engine::text::FormatGeneral(value)); }
double GameManager::Catnip() const { return ReadDouble("Catnip"); }
void GameManager::SetCatnip(double value) { WriteText("Catnip", engine::text::FormatGeneral(value)); }
double GameManager::CoffeeBeans() const { return ReadDouble("CoffeeBeans"); }
void GameManager::SetCoffeeBeans(double value) { WriteText("CoffeeBeans", engine::text::FormatGeneral(value)); }
double GameManager::CatJelly() const { return ReadDouble("EventRelease_Currency"); }
void GameManager::SetCatJelly(double value) {
  WriteText("EventRelease_Currency", engine::text::FormatGeneral(value));
}
int32_t GameManager::RecipePiece_01() const { return ReadInt("RecipePiece_01"); }
void GameManager::SetRecipePiece_01(int32_t value) { WriteText("RecipePiece_01", engine::text::FormatInt(value)); }
int32_t GameManager::RecipePiece_02() const { return ReadInt("RecipePiece_02"); }
void GameManager::SetRecipePiece_02(int32_t value) { WriteText("RecipePiece_02", engine::text::FormatInt(value)); }
int32_t GameManager::RecipePiece_03() const { return ReadInt("RecipePiece_03"); }
void GameManager::SetRecipePiece_03(int32_t value) { WriteText("RecipePiece_03", engine::text::FormatInt(value)); }
int32_t GameManager::CelebPiece() const { return ReadInt("CelebPiece"); }
void GameManager::SetCelebPiece(int32_t value) { WriteText("CelebPiece", engine::text::FormatInt(value)); }
int32_t GameManager::PassEXP() const { return ReadInt("PassEXP"); }
void GameManager::SetPassEXP(int32_t value) { WriteText("PassEXP", engine::text::FormatInt(value)); }

// ---- wallet

bool GameManager::CheckMoney(MoneyType type, const BigNumber& price, bool isPopup) {
  BigNumber balance;
  switch (type) {
    case MoneyType::Coin: balance = Coin(); break;
    case MoneyType::Diamond: balance = BigNumber(Diamond()); break;
    case MoneyType::FishCoin: balance = BigNumber(FishCoin()); break;
    case MoneyType::GoldScoop: balance = BigNumber(GoldScoop()); break;
    case MoneyType::Chur: balance = Chur(); break;
    case MoneyType::Catnip: balance = BigNumber(Catnip()); break;
    case MoneyType::CoffeeBeans: balance = BigNumber(CoffeeBeans()); break;
    default: break;
  }
  if (price > balance) {
    if (isPopup) ShowPopupWith("Shop_NotEnough_Moneys", type);
    return false;
  }
  return true;
}

void GameManager::GainMoney(MoneyType type, const BigNumber& value, const std::string& cause,
                            engine::GameObject* effectTarget, bool isEffect, bool notSaved, bool isEvent) {
  UIManager& ui = Managers::UI();
  const BigNumber whole = BigNumber::Truncate(value);
  switch (type) {
    case MoneyType::Coin: {
      const BigNumber prev = Coin();
      const bool delayed = cause == "CookwareClicker" || cause == "CookwareTip";
      Audit("item_earn", "Coin", F0(prev), F0(value), F0(prev + value), cause, delayed);
      SetCoin(prev + value);
      if (isEffect) Shot(ui.Coin, value, effectTarget);
      Report("Get_Coin", WholeCapped(value, kGainReportCap));
      break;
    }
    case MoneyType::Diamond: {
      Audit("item_earn", "Diamond", F0(PlayerCash), F0(value), F0(BigNumber(PlayerCash) + value), cause);
      PlayerLogic::GetPlayerInfo();
      if (isEffect) Shot(ui.Diamond, whole, effectTarget);
      break;
    }
    case MoneyType::FishCoin: {
      const double prev = FishCoin();
      const double now = prev + value.ToDouble();
      Audit("item_earn", "FishCoin", F0(prev), F0(value), F0(now), cause);
      SetFishCoin(now);
      if (isEffect) Shot(ui.FishCoin, whole, effectTarget);
      Report("Get_FishCoin", whole.ToInt64());
      break;
    }
    case MoneyType::GoldScoop: {
      const double prev = GoldScoop();
      const double now = prev + value.ToDouble();
      Audit("item_earn", "GoldScoop", F0(prev), F0(value), F0(now), cause);
      SetGoldScoop(now);
      if (isEffect) Shot(ui.GoldScoop, whole, effectTarget);
      break;
    }
    case MoneyType::Chur: {
      const BigNumber prev = Chur();
      Audit("item_earn", "Chur", F0(prev), F0(value), F0(prev + value), cause);
      SetChur(prev + value);
      Report("Get_Chur", WholeCapped(value, kGainReportCap));
      break;
    }
    case MoneyType::Catnip: {
      const double prev = Catnip();
      const double now = prev + value.ToDouble();
      Audit("item_earn", "Catnip", F0(prev), F0(value), F0(now), cause);
      SetCatnip(now);
      if (isEffect) Shot(ui.CatnipAttractedEffect, whole, effectTarget);
      break;
    }
    case MoneyType::CoffeeBeans: {
      const double prev = CoffeeBeans();
      const double now = prev + value.ToDouble();
      Audit("item_earn", "CoffeeBeans", F0(prev), F0(value), F0(now), cause);
      SetCoffeeBeans(now);
      if (isEffect) Shot(ui.CoffeeBeansAttractedEffect, whole, effectTarget);
      break;
    }
    case MoneyType::CatJelly: {
      Json_Client_Player* player = Data().PlayerData();
      double amount = value.ToDouble();
      bool gain = true;
      if (isEvent && player) {
        const int32_t today = player->EventRelease_TodayCount;
        if (today >= kCatJellyDailyCap) {
          gain = false;
        } else if (static_cast<double>(today) + amount >= kCatJellyDailyCap) {
          amount = kCatJellyDailyCap - today;
          player->EventRelease_TodayCount = kCatJellyDailyCap;
        } else {
          player->EventRelease_TodayCount = today + static_cast<int32_t>(amount);
        }
      }
      if (!gain) break;
      const double prev = CatJelly();
      Audit("item_earn", "CatJelly", F0(prev), F0(amount), F0(prev + amount), cause);
      SetCatJelly(prev + amount);
      if (player) {
        player->EventRelease_TotalCount += static_cast<int32_t>(amount);
        Data().Save(StorableDataType::Player, false);
      }
      break;
    }
    default: break;
  }

  ObserverManager& hub = Managers::Observer();
  ObserverManager::Raise(hub.eGainMoneyByType, type);
  ObserverManager::Raise(hub.eGainMoney);
  if (!notSaved) {
    const bool upload = type == MoneyType::Diamond;
    Data().Save(StorableDataType::Player, upload);
    Data().Save(StorableDataType::PlayerInventory, upload);
  }
}

void GameManager::UseMoney(MoneyType type, const BigNumber& value, const std::string& cause) {
  switch (type) {
    case MoneyType::Coin: {
      const BigNumber prev = Coin();
      Audit("item_use", "Coin", F0(prev), F0(value), F0(prev - value), cause);
      SetCoin(prev - value);
      Report("Use_Coin", WholeCapped(value, kUseReportCap));
      break;
    }
    case MoneyType::Diamond:
      Audit("item_use", "Diamond", F0(PlayerCash), F0(value), F0(BigNumber(PlayerCash) - value), cause);
      break;
    case MoneyType::FishCoin: {
      const double prev = FishCoin();
      const double now = prev - value.ToDouble();
      Audit("item_use", "FishCoin", F0(prev), value.ToString(), F0(now), cause);
      SetFishCoin(now);
      Report("Use_FurnitureCoin", BigNumber::Truncate(value).ToInt64());
      break;
    }
    case MoneyType::GoldScoop: {
      const double prev = GoldScoop();
      const double now = prev - value.ToDouble();
      Audit("item_use", "GoldScoop", F0(prev), value.ToString(), F0(now), cause);
      SetGoldScoop(now);
      break;
    }
    case MoneyType::Chur: {
      const BigNumber prev = Chur();
      Audit("item_use", "Chur", F0(prev), F0(value), F0(prev - value), cause);
      SetChur(prev - value);
      Report("Use_Chur", WholeCapped(value, kUseReportCap));
      break;
    }
    case MoneyType::Catnip: {
      const double prev = Catnip();
      const double now = prev - value.ToDouble();
      Audit("item_use", "Catnip", F0(prev), F0(value), F0(now), cause);
      SetCatnip(now);
      break;
    }
    case MoneyType::CoffeeBeans: {
      const double prev = CoffeeBeans();
      const double now = prev - value.ToDouble();
      Audit("item_use", "CoffeeBeans", F0(prev), F0(value), F0(now), cause);
      SetCoffeeBeans(now);
      break;
    }
    case MoneyType::CatJelly: {
      const double prev = CatJelly();
      const double now = prev - value.ToDouble();
      Audit("item_use", "CatJelly", F0(prev), F0(value), F0(now), cause);
      SetCatJelly(now);
      break;
    }
    default: break;
  }

  ObserverManager& hub = Managers::Observer();
  ObserverManager::Raise(hub.eUseMoneyByType, type);
  ObserverManager::Raise(hub.eUseMoney);
  const bool upload = type == MoneyType::Diamond;
  Data().Save(StorableDataType::Player, upload);
  Data().Save(StorableDataType::PlayerInventory, upload);
}

bool GameManager::EarnDiamond(const std::string& type, int32_t sub_id, double value, const std::string& cause,
                              Dump dump, std::function<void()> callback, bool isEffect,
                              engine::GameObject* effectTarget) {
  if (PlayerLogic::IsCashCallWaiting(PlayerLogic::EarnPath(type, sub_id))) {
    engine::Debug::LogWarning("[Cash] Still waiting for the same earn: " + PlayerLogic::EarnPath(type, sub_id));
    return false;
  }
  Audit("item_earn", "Diamond", F0(PlayerCash), F0(value), F0(PlayerCash + value), cause);
  engine::Debug::Log(fmt::format("!!! Player Earn Cash : {0}, {1}, {2}, {3}, {4}", type, sub_id,
                                 engine::text::FormatGeneral(value), DumpFirstData(dump), cause));
  PlayerLogic::EarnPlayerCash(type, sub_id, value, std::move(dump), std::move(callback), isEffect, effectTarget);
  ObserverManager::Raise(Managers::Observer().eGainMoney);
  return true;
}

bool GameManager::UseDiamond(const std::string& type, int32_t sub_id, double value, const std::string& cause,
                             Dump dump, std::function<void()> callback) {
  if (PlayerLogic::IsCashCallWaiting(PlayerLogic::UsePath(type, sub_id))) {
    engine::Debug::LogWarning("[Cash] Still waiting for the same use: " + PlayerLogic::UsePath(type, sub_id));
    return false;
  }
  Audit("item_use", "Diamond", F0(PlayerCash), F0(value), F0(PlayerCash - value), cause);
  engine::Debug::Log(fmt::format("!!! Use Player Cash : {0}, {1}, {2}, {3}", type, sub_id,
                                 engine::text::FormatGeneral(value), cause));
  PlayerLogic::UsePlayerCash(type, sub_id, value, std::move(dump), std::move(callback));
  ObserverManager::Raise(Managers::Observer().eUseMoney);
  return true;
}

void GameManager::GainCatJellyOnlyEventSeason(const std::string& key, int32_t count) {
  for (const auto& row : Data().Model_EventRelease_Content) {
    if (row.Reward != key) continue;
    if (row.Currency <= 0) return;
    GainMoney(MoneyType::CatJelly, BigNumber(static_cast<int64_t>(count)) * BigNumber(row.Currency), key, nullptr, true,
              false, true);
    return;
  }
}

// ---- inventory items

bool GameManager::IsCurrency(std::string_view name) {
  for (std::string_view part : {"Coin", "Diamond", "FishCoin", "Catnip", "Chur", "GoldScoop", "CoffeeBeans"})
    if (name.find(part) != std::string_view::npos) return true;
  return false;
}

namespace {

// The common steps of both item gains once the row and its name are known.
void GainItemRow(Json_Client_PlayerInventory& row, const std::string& name, const std::string& cause,
                 const BigNumber& addValue, const std::function<void()>& maxReached, bool noticeInVisits) {
  const std::string prevText = row.value;
  const BigNumber now = ParseBig(prevText) + addValue;
  row.value = now.ToString();
  Audit("item_earn", name, prevText, addValue.ToString(), now.ToString(), cause);
  if (!row.notice && !row.owned && !IsTutorial()) {
    row.notice = true;
    if (noticeInVisits || !IsVisitScene()) ShowNotice(Managers::UI().InventoryUI);
  }
  row.owned = true;
  const bool currency = GameManager::IsCurrency(name);
  if (!currency && now > BigNumber(GameManager::kMaxItemQuantity)) {
    row.value = engine::text::FormatInt(GameManager::kMaxItemQuantity);
    if (maxReached) maxReached();
  }
  ObserverManager& hub = Managers::Observer();
  if (!currency) ObserverManager::Raise(hub.eGainRecipe);
  else ObserverManager::Raise(hub.eGainMoney);
  Data().Save(StorableDataType::PlayerInventory, name.find("Diamond") != std::string::npos);
}

}  // namespace

void GameManager::GainPlayerItem(std::string_view name, const std::string& cause, const BigNumber& addValue,
                                 const std::function<void()>& maxReached) {
  auto row = InventoryRow(name);
  if (!row) {
    engine::Debug::LogWarning("Not Found " + std::string(name));
    return;
  }
  GainItemRow(*row, std::string(name), cause, addValue, maxReached, false);
}

void GameManager::GainPlayerItem(int32_t idx, const std::string& cause, const BigNumber& addValue,
                                 const std::function<void()>& maxReached) {
  auto row = DataFinder::General().FindClientPlayerInventoryIdxBy(idx);
  if (!row) {
    engine::Debug::LogWarning(fmt::format("Not Found {0}", idx));
    return;
  }
  auto model = DataFinder::General().FindModelPlayerInventoryIdxBy(idx);
  GainItemRow(*row, model ? model->CodeName : std::string(), cause, addValue, maxReached, true);
}

void GameManager::UsePlayerItem(std::string_view name, double howMuch, const std::string& cause) {
  auto row = InventoryRow(name);
  if (!row) {
    engine::Debug::Log("Not Found : " + std::string(name));
    return;
  }
  const double prev = ParseDoubleOr0(row->value);
  const double now = prev - howMuch;
  Audit("item_use", std::string(name), row->value, engine::text::FormatGeneral(howMuch),
        engine::text::FormatGeneral(now), cause);
  row->value = engine::text::FormatGeneral(now <= 0 ? 0.0 : now);
  if (name.find("Recipe") != std::string_view::npos) ObserverManager::Raise(Managers::Observer().eGainRecipe);
  Data().Save(StorableDataType::PlayerInventory, name.find("Diamond") != std::string_view::npos);
}

bool GameManager::IsItemMaxQuantity(std::string_view name, const BigNumber& addValue) const {
  auto row = InventoryRow(name);
  const BigNumber current = row ? ParseBig(row->value) : BigNumber();
  return current + addValue > BigNumber(kMaxItemQuantity) && !IsCurrency(name);
}

void GameManager::OffNoticePlayerInventory() {
  for (const auto& row : Data().Client_PlayerInventoryList)
    if (row && row->owned) row->notice = false;
  Data().Save(StorableDataType::PlayerInventory, false);
}

// ---- furniture

void GameManager::UpdateFurnitureQty(const std::string& name, int qty, const std::string& cause, bool isTotalCount,
                                     bool isQuestReport) {
  FurnitureDataHandler& furniture = DataFinder::Furniture();
  const auto record = furniture.FindClientFurnitureBy(name, true);
  const auto row = furniture.FindServerFurnitureBy(std::string_view(name));
  const int previous = record->HeldQty;
  Audit("furniture_earn", name, engine::text::FormatInt(previous), engine::text::FormatInt(qty),
        engine::text::FormatInt(previous + qty), cause);
  record->HeldQty += qty;
  if (row && record->HeldQty > row->MaxQty) {
    SendMessage(fmt::format("{0} ( {1}/{2} )", TranslateHandler::ReadText("Item_Max"), record->HeldQty, row->MaxQty));
    record->HeldQty = row->MaxQty;
  }
  if (record->Notice == 0) {
    record->Notice = 1;
    if (ActiveSceneIsNamed("Main")) ShowNotice(Managers::UI().MainHousing);
  }
  if (record->LibraryNotice == 0) record->LibraryNotice = 1;
  if (isTotalCount) record->TotalQty += qty;
  if (!record->Owned) {
    record->Owned = true;
    Managers::Mission().ReceiveReportAccumulation("Owned_Furniture", 1);
  }
  if (isQuestReport) Report("Get_Furniture", qty);
  Data().Save(StorableDataType::Furniture, false);
}

void GameManager::UseFurniture(const std::string& itemName, int howMuch, const std::string& cause, bool isSaved) {
  const auto record = DataFinder::Furniture().FindClientFurnitureBy(itemName, false);
  const int previous = record->HeldQty;
  Audit("furniture_use", itemName, engine::text::FormatInt(previous), engine::text::FormatInt(howMuch),
        engine::text::FormatInt(previous - howMuch), cause);
  record->HeldQty = std::max(0, previous - howMuch);
  if (isSaved) Data().Save(StorableDataType::Furniture, false);
}

void GameManager::ResetFurniture() {
  Data().DumpResetSingle(StorableDataType::Furniture);
  Data().Client_PlacementFurnitureList.clear();
  Data().Save(StorableDataType::PlacementFurniture, false);
}

void GameManager::GainFurniture_Cheat(const std::string& itemName, int howMuch) {
  const auto record = DataFinder::Furniture().FindClientFurnitureBy(itemName, true);
  record->Owned = true;
  if (record->Notice == 0) {
    record->Notice = 2;
    ShowNotice(Managers::UI().MainHousing);
  }
  if (record->LibraryNotice == 0) record->LibraryNotice = 1;
  if (record->HeldQty < 0) {
    record->TotalQty += howMuch;
  } else {
    record->HeldQty = std::min<int64_t>(static_cast<int64_t>(record->HeldQty) + howMuch, kMaxItemQuantity);
    record->TotalQty += howMuch;
  }
}

void GameManager::GainCustomize_Cheat(const std::string& name) {
  const auto record = DataFinder::Customize().FindClientCustomizeBy(name, true);
  record->Owned = true;
  if (record->Notice == 0) record->Notice = 1;
  if (record->LibraryNotice == 0) record->LibraryNotice = 1;
}

// ---- costumes, profile images, decorations, celebrities, levels

void GameManager::GainCustomize(const std::string& name, const std::string& cause) {
  CustomizeDataHandler& customize = DataFinder::Customize();
  const auto record = customize.FindClientCustomizeBy(name, true);
  if (!record->Owned) {
    record->Owned = true;
    Report("Custom_Get", 1);
    Audit("customize_earn", name, "0", "1", "1", cause);
    if (const auto row = customize.FindServerCustomizeBy(name)) {
      const int32_t category = row->Category;
      const std::string categoryName =
          category >= 0 && category < static_cast<int32_t>(kCostumeCategoryNames.size())
              ? std::string(kCostumeCategoryNames[static_cast<std::size_t>(category)])
              : engine::text::FormatInt(category);
      const std::string progress = fmt::format("{0}/{1}", customize.FindOwnedListCategoryBy(category).size(),
                                               customize.FindModelListCategoryBy(category).size());
      if (ServerManager* server = Managers::Server()) server->OnLog("Collect_Costume", categoryName, progress, false);
    }
  }
  if (record->Notice == 0) record->Notice = 1;
  if (record->LibraryNotice == 0) record->LibraryNotice = 1;
  ObserverManager::Raise(Managers::Observer().eGainCostume);
  Data().Save(StorableDataType::Customize, false);
}

void GameManager::UnlockProfileImage(const std::string& name, const std::string& cause) {
  if (const auto record = DataFinder::General().FindClientProfileImageBy(std::string_view(name));
      record && !record->Owned) {
    record->Owned = true;
    record->Notice = 1;
    Audit("profileimage_earn", name, "0", "1", "1", cause);
  }
  if (engine::GameObject* profile = Managers::UI().Profile.gameObject()) profile->SendMessage("CheckNotice");
  Data().Save(StorableDataType::ProfileImage, false);
}

void GameManager::CountUnlockProfileImage(const std::string& name, const std::string& cause, int32_t value) {
  GeneralDataHandler& general = DataFinder::General();
  const auto record = general.FindClientProfileImageBy(std::string_view(name));
  if (!record) return;
  record->CurrentCount += value;
  if (record->CurrentCount >= general.FindModelProfileImageBy(std::string_view(name)).SuccessCount)
    UnlockProfileImage(name, cause);
}

void GameManager::UnlockProfileImageWithLv() {
  Json_Client_Player* player = Data().PlayerData();
  if (!player) return;
  const int32_t level = player->Level;
  if (level >= 5) UnlockProfileImage("ProfileImage_NPC_005", "PlayerLevelUp");
  if (level >= 10) UnlockProfileImage("ProfileImage_NPC_002", "PlayerLevelUp");
  if (level >= 15) UnlockProfileImage("ProfileImage_NPC_003", "PlayerLevelUp");
  if (level >= 20) UnlockProfileImage("ProfileImage_NPC_004", "PlayerLevelUp");
}

void GameManager::GainRemodelingDeco(int32_t idx) {
  if (const auto record = DataFinder::Remodeling().FindClientRemodelingBy(idx)) record->Owned = true;
  Data().Save(StorableDataType::Remodeling, false);
}

void GameManager::GainRemodelingDeco(std::string_view name) {
  if (const auto record = DataFinder::Remodeling().FindClientRemodelingBy(name)) record->Owned = true;
  Data().Save(StorableDataType::Remodeling, false);
}

void GameManager::GainCeleb(int32_t idx) {
  GuestDataHandler& guests = DataFinder::Guest();
  const Json_Model_Guest_Celeb model = guests.FindModelCelebBy(idx);
  const auto record = guests.FindClientCelebIdxBy(idx);
  if (!record) {
    engine::Debug::Log(fmt::format("[Celeb] Not found Celeb : {0}", idx));
    return;
  }
  if (record->Celeb_Get) {
    record->Celeb_Lv = std::min(record->Celeb_Lv + 1, model.Max_Lv);
    ShowPopupWith("CelebInfo", model);
  } else {
    record->Celeb_Get = true;
    ShowPopupWith("CelebUnlocked", model.CodeName);
  }
  Data().Save(StorableDataType::Guest_Celeb, false);
}

void GameManager::GainGachaExp(int32_t exp) {
  if (IsTutorial()) return;
  Json_Client_Player* player = Data().PlayerData();
  if (!player) return;
  ShopDataHandler& shop = DataFinder::Shop();
  const int32_t rows = static_cast<int32_t>(Data().Model_GachaLevelList.size());
  const int32_t oldLevel = player->GachaLevel;
  bool levelUp = false;
  if (oldLevel < rows + 1) {
    levelUp = static_cast<int64_t>(player->GachaExp) + exp >= shop.FindGachaLevelBy(oldLevel + 1).Exp;
    int64_t total = static_cast<int64_t>(player->GachaExp) + exp;
    int32_t level = oldLevel;
    while (level < rows + 1) {
      const int32_t need = shop.FindGachaLevelBy(level + 1).Exp;
      if (total < need) break;
      total -= need;
      ++level;
    }
    player->GachaLevel = level;
    player->GachaExp = static_cast<int32_t>(total);
    Data().Save(StorableDataType::Player, false);
  }
  ObserverManager& hub = Managers::Observer();
  ObserverManager::Raise(hub.eGainGachaExp);
  if (!levelUp) return;
  Managers::UI().HidePopupEventQueue.push_back([] { Managers::UI().ShowPopup("GachaLevelUp"); });
  ObserverManager::Raise(hub.eGachaLevelUp);
  const int32_t level = player->GachaLevel;
  Audit("GachaLvUp", "LvUp1", engine::text::FormatInt(level - 1), "1", engine::text::FormatInt(level), "GachaLevelUp");
}

void GameManager::GainMergeExp(int32_t exp) {
  if (IsTutorial()) return;
  Json_Client_Player* player = Data().PlayerData();
  if (!player) return;
  ObserverManager& hub = Managers::Observer();
  if (player->MergeLevel >= kMaxMergeLevel) {
    player->MergeLevel = kMaxMergeLevel;
    ObserverManager::Raise(hub.eGainMergeExp);
    return;
  }
  const int32_t oldLevel = player->MergeLevel;
  int32_t level = oldLevel;
  int64_t total = static_cast<int64_t>(player->MergeExp) + exp;
  while (level < kMaxMergeLevel) {
    const int32_t need = DataFinder::Merge().GetMergeMaxExp(level);
    if (total < need) break;
    total -= need;
    ++level;
  }
  player->MergeLevel = level;
  player->MergeExp = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
  Data().Save(StorableDataType::Player, false);
  ObserverManager::Raise(hub.eGainMergeExp);
  if (level == oldLevel) return;
  ObserverManager::Raise(hub.eMergeLevelUp);
  Audit("MergeLvUp", "LvUp1", engine::text::FormatInt(level - 1), "1", engine::text::FormatInt(level), "MergeLevelUp");
}

// ---- token events

void GameManager::GainTokenEvent(std::string_view key, int32_t count) {
  TokenEventManager& tokens = Managers::TokenEvent();
  // A copy: the gains' handlers must not disturb the walk.
  const std::vector<std::shared_ptr<TokenEventData>> events = tokens.TokenEventList;
  for (const auto& event : events) {
    if (!event) continue;
    for (const TokenEvent_Acquisition& way : event->TokenEventAcquisitionList) {
      if (way.Acquisition_Type != key) continue;
      tokens.GainToken(event->TokenEventCode, way.Acquisition_Value * count, "Acquisition_" + way.Acquisition_Type,
                       true);
      break;
    }
  }
}

// ---- start-up and game-wide services

void GameManager::AfterStart() { DeferredCallHelper::StartRoutine(AfterStartRoutine()); }

void GameManager::RunQueue(std::deque<std::function<void()>>& queue) {
  // Actions added while the queue runs are run in the same pass.
  while (!queue.empty()) {
    std::function<void()> action = std::move(queue.front());
    queue.pop_front();
    if (action) action();
  }
}

engine::Routine GameManager::AfterStartRoutine() {
  co_await engine::WaitFrames{2};
  RunQueue(AfterStartQueue_01);
  co_await engine::WaitFrames{2};
  RunQueue(AfterStartQueue_02);
  co_await engine::WaitFrames{2};
  RunQueue(AfterStartQueue_03);
  co_await engine::WaitFrames{2};
  RunQueue(AfterStartQueue_04);
  Data().IsDataLoading = false;
}

void GameManager::SetIsTouchBlock(bool block) {
  isTouchBlock_ = block;
  if (!touchBlock_) touchBlock_ = engine::Handle<engine::GameObject>(engine::GameObject::FindGlobal("Touch Block"));
  if (!touchBlock_) {
    // The block object may be inactive while no block is up: look it up among inactive objects too.
    for (engine::Scene* s : engine::Engine::Get().scenes.LoadedScenes()) {
      for (const auto& root : s->roots()) {
        if (root->name() == "Touch Block") touchBlock_ = engine::Handle<engine::GameObject>(root.get());
        else if (auto* g = root->Find("Touch Block")) touchBlock_ = engine::Handle<engine::GameObject>(g);
        if (touchBlock_) break;
      }
      if (touchBlock_) break;
    }
  }
  if (touchBlock_) touchBlock_->SetActive(block);
}

void GameManager::SendMessage(const std::string& message) {
  if (!_messageUI) _messageUI = engine::Handle<engine::GameObject>(engine::GameObject::FindGlobal("UI_GameMessage"));
  if (_messageUI) _messageUI->SendMessage("ShowMessage", message);
}

void GameManager::OnReview() {
  Json_Client_Player* player = Data().PlayerData();
  if (player && player->IsReview) return;
  Managers::UI().ShowPopup("Review");
}

void GameManager::OpenPackage(std::string_view name) {
  ShopDataHandler& shop = DataFinder::Shop();
  const Json_Model_ShopPackage row = shop.FindModelShopPackageBy(name);
  const auto record = shop.FindClientShopPackageBy(row.Index);
  if (!record || !record->VariableTime.empty()) return;
  record->VariableTime = engine::text::FormatDateTime(ServerTime::Now().AddSeconds(row.LimitTime));
  Data().Save(StorableDataType::ShopPackage, true);
}

std::vector<engine::GameObject*> GameManager::FindAllChild(engine::GameObject* g) {
  std::vector<engine::GameObject*> out;
  if (!g) return out;
  std::vector<engine::GameObject*> stack{g};
  while (!stack.empty()) {
    engine::GameObject* current = stack.back();
    stack.pop_back();
    out.push_back(current);
    for (std::size_t i = current->childCount(); i-- > 0;)
      if (engine::GameObject* child = current->child(i); child && child->activeSelf()) stack.push_back(child);
  }
  return out;
}

// ---- highlight and in-app web page

void GameManager::HighLight(engine::SortingGroup* target, bool on, [[maybe_unused]] bool withPlayer) {
  if (!on)
    if (CameraController* cam = Camera.Get()) cam->ClearFocus();
  const int step = on ? 5 : -5;
  if (target) target->sortingOrder += step;
}

namespace {

constexpr std::string_view kWebViewScheme = "USER_ CUSTOM_SCHEME";

void LogWebViewCallback(const engine::platform::WebViewCallback& c) {
  using Type = engine::platform::WebViewCallbackType;
  engine::Debug::Log(std::string("OnCallback: ") + engine::platform::WebViewCallbackTypeName(c.type));
  switch (c.type) {
    case Type::Open:
      if (!c.error.empty()) engine::Debug::Log(fmt::format("Fail to open WebView. Error:{0}", c.error));
      break;
    case Type::Close:
      if (!c.error.empty()) engine::Debug::Log(fmt::format("Fail to close WebView. Error:{0}", c.error));
      break;
    case Type::PageLoaded: engine::Debug::Log(fmt::format("Loaded Page:{0}", c.url)); break;
    case Type::PageStarted: engine::Debug::Log(fmt::format("PageStarted Url : {0}", c.url)); break;
    case Type::CustomScheme:
      if (!c.error.empty())
        engine::Debug::Log(fmt::format("Fail to custom scheme. Error:{0}", c.error));
      else if (c.data == kWebViewScheme || c.data.find("CUSTOM_SCHEME") != std::string::npos)
        engine::Debug::Log(fmt::format("scheme:{0}", c.data));
      break;
    case Type::ExecuteJavascript:
      engine::Debug::Log(fmt::format("ExecuteJavascript data : {0}, error : {1}", c.data, c.error));
      break;
    case Type::MultiWindowOpen:
    case Type::MultiWindowClose:
    case Type::GoBack:
    case Type::GoForward:
    case Type::BackButtonClose: engine::Debug::Log(engine::platform::WebViewCallbackTypeName(c.type)); break;
  }
}

}  // namespace

void GameManager::ShowGameWebView(const std::string& url) {
  engine::platform::WebViewSettings settings;
  settings.style = engine::platform::WebViewStyle::FullScreen;
  settings.orientation = engine::platform::WebViewOrientation::Default;
  settings.clearCookies = true;
  settings.clearCache = true;
  settings.showNavigationBar = true;
  settings.showCloseButton = true;
  settings.multipleWindows = true;
  settings.customSchemes = {std::string(kWebViewScheme)};
  engine::platform::WebView::Open(url, std::move(settings), LogWebViewCallback);
}
