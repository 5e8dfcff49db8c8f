// Inventory items, furniture copies, costume parts, profile images, decorations, celebrities and
// the draw and merge levels.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/ObserverManager.h"
#include "data/handlers/MergeDataHandler.h"
#include "engine/log/Debug.h"
#include "housing/FurnitureAbilityManager.h"
#include "restaurant/RecipeUpgradeManager.h"
#include "state/GameManager.h"
#include "state/GameManagerSteps.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Guest_Celeb.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ProfileImage.h"
#include "state/records/Json_Client_Remodeling.h"

using engine::BigNumber;
using namespace game_manager;

namespace {

// The names of the costume categories, by a costume row's Category.
constexpr std::array<std::string_view, 9> kCostumeCategoryNames = {
    "Hair", "SkinColor", "Cloth", "Pants", "Dress", "Hat", "DollMask", "BigHat", "None"};

// The wallet's money kind of a currency row, by its code name.
std::optional<MoneyType> MoneyTypeOfRow(std::string_view name) {
  // Matches the whole name, whereas IsCurrency below accepts the same seven words anywhere inside
  // a name. A name such as "DiamondBox" would therefore count as currency there but get nullopt
  // here.
  static constexpr std::array<std::pair<std::string_view, MoneyType>, 7> kRows = {{
      {"Coin", MoneyType::Coin},
      {"Diamond", MoneyType::Diamond},
      {"FishCoin", MoneyType::FishCoin},
      {"GoldScoop", MoneyType::GoldScoop},
      {"Chur", MoneyType::Chur},
      {"Catnip", MoneyType::Catnip},
      {"CoffeeBeans", MoneyType::CoffeeBeans},
  }};
  for (const auto& [row, type] : kRows)
    if (row == name) return type;
  return std::nullopt;
}

}  // namespace

// ---- inventory items

bool GameManager::IsCurrency(std::string_view name) {
  // A substring test, so a longer name that contains one of these words also counts. The result
  // exempts an item from the quantity cap and decides which events its gain raises.
  for (std::string_view part : {"Coin", "Diamond", "FishCoin", "Catnip", "Chur", "GoldScoop", "CoffeeBeans"})
    if (name.find(part) != std::string_view::npos) return true;
  return false;
}

namespace {

// The common steps of both item gains once the row and its name are known.
void GainItemRow(Json_Client_PlayerInventory& row, const std::string& name, const std::string& cause,
                 const BigNumber& addValue, const std::function<void()>& maxReached, bool noticeInVisits) {
  // Kept as text because row.value is overwritten two lines down and the audit line needs the old
  // balance.
  const std::string prevText = row.value;
  const BigNumber now = ParseBig(prevText) + addValue;
  row.value = now.ToString();
  // Audited before the cap below is applied, so the line shows the full sum even when the row ends
  // up holding less.
  Audit("item_earn", name, prevText, addValue.ToString(), now.ToString(), cause);
  // The first-gain badge: it needs a row that is neither owned nor already marked. This has to run
  // before owned is set below, or the condition could not hold for a new item. Gains during the
  // tutorial set no badge but still make the row owned.
  if (!row.notice && !row.owned && !IsTutorial()) {
    row.notice = true;
    // The flag on the row is set either way; only the immediate message to the inventory button is
    // held back in visit scenes. The overload by name holds it back, the overload by index does
    // not.
    if (noticeInVisits || !IsVisitScene()) ShowNotice(Managers::UI().InventoryUI);
  }
  row.owned = true;
  const bool currency = GameManager::IsCurrency(name);
  // The cap is inclusive: reaching exactly kMaxItemQuantity is fine, and maxReached runs only when
  // the sum went past it and the surplus was dropped. Currencies have no cap here.
  if (!currency && now > BigNumber(GameManager::kMaxItemQuantity)) {
    row.value = engine::text::FormatInt(GameManager::kMaxItemQuantity);
    if (maxReached) maxReached();
  }
  ObserverManager& hub = Managers::Observer();
  // Any item that is not a currency may be a recipe ingredient, so the recipe check runs on each
  // such gain, and before the event, so that handlers run after it.
  if (!currency) {
    Managers::RecipeUpgrade().CheckRecipeUpgradeable();
    ObserverManager::Raise(hub.eGainRecipe);
  } else {
    // The counters redraw on the typed event.
    if (const auto type = MoneyTypeOfRow(name)) ObserverManager::Raise(hub.eGainMoneyByType, *type);
    // Raised for every name that IsCurrency accepts, including one for which MoneyTypeOfRow finds
    // no type and the typed event is skipped.
    ObserverManager::Raise(hub.eGainMoney);
  }
  // The second argument is the upload flag, set for diamond rows just as GainMoney sets it for
  // diamonds.
  Data().Save(StorableDataType::PlayerInventory, name.find("Diamond") != std::string::npos);
}

}  // namespace

// An unknown name only logs a warning: no audit line, event or save follows. Otherwise the shared
// row is edited in place by GainItemRow, which also saves it.
void GameManager::GainPlayerItem(std::string_view name, const std::string& cause, const BigNumber& addValue,
                                 const std::function<void()>& maxReached) {
  auto row = InventoryRow(name);
  if (!row) {
    engine::Debug::LogWarning("Not Found " + std::string(name));
    return;
  }
  GainItemRow(*row, std::string(name), cause, addValue, maxReached, false);
}

// Looks up the player's row by index and takes the code name from the model row, since the name
// drives the currency test and the audit line. Without a model row the name is empty, so the gain
// is treated as that of an ordinary, capped item.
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

// Spends without refusing: a balance that is too small ends at zero, so a caller that must not
// overspend has to check first. Unlike the gains it calculates in double, and unreadable text
// counts as zero.
void GameManager::UsePlayerItem(std::string_view name, double howMuch, const std::string& cause) {
  auto row = InventoryRow(name);
  if (!row) {
    engine::Debug::Log("Not Found : " + std::string(name));
    return;
  }
  const double prev = ParseDoubleOr0(row->value);
  const double now = prev - howMuch;
  // Shows the raw result, before the floor at zero. Using 5 of 3 is audited as -2 while the row
  // stores 0.
  Audit("item_use", std::string(name), row->value, engine::text::FormatGeneral(howMuch),
        engine::text::FormatGeneral(now), cause);
  row->value = engine::text::FormatGeneral(now <= 0 ? 0.0 : now);
  // Spending a recipe item can change which recipes are upgradeable, so the same check and event
  // as for a gain follow. Other items skip both.
  if (name.find("Recipe") != std::string_view::npos) {
    Managers::RecipeUpgrade().CheckRecipeUpgradeable();
    ObserverManager::Raise(Managers::Observer().eGainRecipe);
  }
  Data().Save(StorableDataType::PlayerInventory, name.find("Diamond") != std::string_view::npos);
}

// Tells in advance whether a gain would be cut by GainItemRow, with the same strict comparison.
// With one place left below the cap, adding 1 gives false and adding 2 gives true. A name without
// a row counts as holding zero, and currencies always give false.
bool GameManager::IsItemMaxQuantity(std::string_view name, const BigNumber& addValue) const {
  auto row = InventoryRow(name);
  const BigNumber current = row ? ParseBig(row->value) : BigNumber();
  return current + addValue > BigNumber(kMaxItemQuantity) && !IsCurrency(name);
}

void GameManager::OffNoticePlayerInventory() {
  // Rows that are not owned keep their flag; GainItemRow uses that flag to decide whether a first
  // gain shows a badge.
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
  // Read before the change, for the audit line, whose final figure is the plain sum and ignores
  // MaxQty.
  const int previous = record->HeldQty;
  Audit("furniture_earn", name, engine::text::FormatInt(previous), engine::text::FormatInt(qty),
        engine::text::FormatInt(previous + qty), cause);
  record->HeldQty += qty;
  // The message is built before the clamp so that it shows the overshoot: holding 9 of 10 and
  // gaining 3 reads "( 12/10 )", then the record is set to 10. Without a server row there is no
  // limit.
  if (row && record->HeldQty > row->MaxQty) {
    SendMessage(fmt::format("{0} ( {1}/{2} )", TranslateHandler::ReadText("Item_Max"), record->HeldQty, row->MaxQty));
    record->HeldQty = row->MaxQty;
  }
  // Only 0 moves to 1, so a record that already carries another notice value, such as the 2 set by
  // GainFurniture_Cheat, keeps it and sends no new message.
  if (record->Notice == 0) {
    record->Notice = 1;
    if (ActiveSceneIsNamed("Main")) ShowNotice(Managers::UI().MainHousing);
  }
  if (record->LibraryNotice == 0) record->LibraryNotice = 1;
  // Counts the full qty even when the held number was clamped: in the example of 9 plus 3,
  // TotalQty still grows by 3.
  if (isTotalCount) record->TotalQty += qty;
  // The accumulation report counts distinct furniture, so it is sent only when a record turns
  // owned, not for further copies.
  if (!record->Owned) {
    record->Owned = true;
    Managers::Mission().ReceiveReportAccumulation("Owned_Furniture", 1);
  }
  if (isQuestReport) Report("Get_Furniture", qty);
  // Runs once quantity and ownership are updated, so the set check works on the new state, and the
  // save comes last.
  Managers::FurnitureAbility().CheckFurnitureSet(name);
  Data().Save(StorableDataType::Furniture, false);
}

// Takes copies off the held number and leaves TotalQty and Owned alone, so used-up furniture stays
// owned. With isSaved false nothing is saved here, which lets a caller group several uses and save
// once.
void GameManager::UseFurniture(const std::string& itemName, int howMuch, const std::string& cause, bool isSaved) {
  const auto record = DataFinder::Furniture().FindClientFurnitureBy(itemName, false);
  const int previous = record->HeldQty;
  Audit("furniture_use", itemName, engine::text::FormatInt(previous), engine::text::FormatInt(howMuch),
        engine::text::FormatInt(previous - howMuch), cause);
  // Floored at zero, while the audit line above keeps the raw difference: using 5 of 2 is audited
  // as -3 and stored as 0.
  record->HeldQty = std::max(0, previous - howMuch);
  if (isSaved) Data().Save(StorableDataType::Furniture, false);
}

void GameManager::ResetFurniture() {
  Data().DumpResetSingle(StorableDataType::Furniture);
  // Placements are dropped along with the furniture, so that none remains for copies the player no
  // longer holds.
  Data().Client_PlacementFurnitureList.clear();
  Data().Save(StorableDataType::PlacementFurniture, false);
}

// Grants furniture without the audit line, mission reports, set check or save of
// UpdateFurnitureQty; the change stays in memory until something else saves the furniture data.
void GameManager::GainFurniture_Cheat(const std::string& itemName, int howMuch) {
  const auto record = DataFinder::Furniture().FindClientFurnitureBy(itemName, true);
  record->Owned = true;
  if (record->Notice == 0) {
    record->Notice = 2;
    ShowNotice(Managers::UI().MainHousing);
  }
  if (record->LibraryNotice == 0) record->LibraryNotice = 1;
  // A negative held number is left as it is and only the total grows.
  if (record->HeldQty < 0) {
    record->TotalQty += howMuch;
  } else {
    // Added in 64 bits so that a large howMuch cannot wrap before the cap is applied. The cap is
    // the general item limit, not the MaxQty of the furniture row.
    record->HeldQty = std::min<int64_t>(static_cast<int64_t>(record->HeldQty) + howMuch, kMaxItemQuantity);
    record->TotalQty += howMuch;
  }
}

// Sets ownership and both notices only; the report, audit line, event and save of GainCustomize
// are left out.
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
  // Report, audit and server log belong to the first gain. A repeated gain skips them but still
  // refreshes the notices, raises the event and saves.
  if (!record->Owned) {
    record->Owned = true;
    Report("Custom_Get", 1);
    Audit("customize_earn", name, "0", "1", "1", cause);
    if (const auto row = customize.FindServerCustomizeBy(name)) {
      // Categories 0 to 8 have a name in the table; any other value, such as 9 or -1, is logged as
      // its number instead of reading outside the array.
      const int32_t category = row->Category;
      const std::string categoryName =
          category >= 0 && category < static_cast<int32_t>(kCostumeCategoryNames.size())
              ? std::string(kCostumeCategoryNames[static_cast<std::size_t>(category)])
              : engine::text::FormatInt(category);
      // Owned over existing parts of the category, such as "3/12". Owned has to be set before this
      // count is taken.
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

// Safe to repeat: an owned or unknown image is not marked or audited again, though the profile
// button is still asked to check its notice and the data is still saved.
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
  // Reaching the count is enough: at 4 of 5, a value of 3 gives 7 and unlocks. Later calls keep
  // counting and come here again, where UnlockProfileImage passes over an image that is already
  // owned.
  if (record->CurrentCount >= general.FindModelProfileImageBy(std::string_view(name)).SuccessCount)
    UnlockProfileImage(name, cause);
}

void GameManager::UnlockProfileImageWithLv() {
  Json_Client_Player* player = Data().PlayerData();
  if (!player) return;
  const int32_t level = player->Level;
  // Separate tests rather than an else chain, so a jump from level 4 to 15 unlocks the first three
  // images at once, and a later call catches up on any that were missed. The image numbers do not
  // follow the level order.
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
  // The first gain only unlocks and leaves the level untouched. Each further one adds a level up
  // to Max_Lv, so at 5 of 5 it stays 5, though the info popup still opens.
  if (record->Celeb_Get) {
    record->Celeb_Lv = std::min(record->Celeb_Lv + 1, model.Max_Lv);
    Managers::UI().ShowPopupWith("CelebInfo", model);
  } else {
    record->Celeb_Get = true;
    Managers::UI().ShowPopupWith("CelebUnlocked", model.CodeName);
  }
  Data().Save(StorableDataType::Guest_Celeb, false);
}

// Adds exp to the player and carries it over as many levels as it pays for; true means at least
// one level was gained. Nothing is saved or raised here, so the caller has to do both.
bool GameManager::AddGachaExp(Json_Client_Player& player, int32_t exp) {
  ShopDataHandler& shop = DataFinder::Shop();
  const int32_t rows = static_cast<int32_t>(Managers::Data().Model_GachaLevelList.size());
  const int32_t oldLevel = player.GachaLevel;
  // The top level is one above the number of rows, because each row holds the price of reaching a
  // next level: 9 rows end at level 10. At the top, exp is no longer collected.
  if (oldLevel >= rows + 1) return false;
  const bool levelUp = static_cast<int64_t>(player.GachaExp) + exp >= shop.FindGachaLevelBy(oldLevel + 1).Exp;
  int64_t total = static_cast<int64_t>(player.GachaExp) + exp;
  int32_t level = oldLevel;
  // Each level costs its own Exp and the rest carries on. If level 2 costs 100 and level 3 costs
  // 150, level 1 with 80 exp gaining 200 has 280, pays both and ends at level 3 with 30, provided
  // level 4 costs more than that.
  while (level < rows + 1) {
    const int32_t need = shop.FindGachaLevelBy(level + 1).Exp;
    if (total < need) break;
    total -= need;
    ++level;
  }
  player.GachaLevel = level;
  player.GachaExp = static_cast<int32_t>(total);
  // The level-up popup is owed until it closes, also to a run that ends before it opens.
  if (levelUp) player.GachaLevelUp_Pending = level;
  return levelUp;
}

void GameManager::GainGachaExp(int32_t exp) {
  if (IsTutorial()) return;
  Json_Client_Player* player = Data().PlayerData();
  if (!player) return;
  const int32_t rows = static_cast<int32_t>(Data().Model_GachaLevelList.size());
  bool levelUp = false;
  // At the top level nothing changes and nothing is saved, yet the gain event below is still
  // raised.
  if (player->GachaLevel < rows + 1) {
    levelUp = AddGachaExp(*player, exp);
    Data().Save(StorableDataType::Player, false);
  }
  ObserverManager& hub = Managers::Observer();
  ObserverManager::Raise(hub.eGainGachaExp);
  if (!levelUp) return;
  // Queued instead of opened at once, so it does not cover a popup that is already showing.
  Managers::UI().HidePopupEventQueue.push_back([] { Managers::UI().ShowPopup("GachaLevelUp"); });
  ObserverManager::Raise(hub.eGachaLevelUp);
  const int32_t level = player->GachaLevel;
  // Records just the last step: a jump from level 3 to 6 is logged as 5, 1, 6. GainMergeExp logs
  // its level-ups in the same form.
  Audit("GachaLvUp", "LvUp1", engine::text::FormatInt(level - 1), "1", engine::text::FormatInt(level), "GachaLevelUp");
}

void GameManager::GainMergeExp(int32_t exp) {
  if (IsTutorial()) return;
  Json_Client_Player* player = Data().PlayerData();
  if (!player) return;
  ObserverManager& hub = Managers::Observer();
  // A level above the maximum is pulled back to it. Listeners still get the gain event, but exp is
  // neither added nor saved.
  if (player->MergeLevel >= kMaxMergeLevel) {
    player->MergeLevel = kMaxMergeLevel;
    ObserverManager::Raise(hub.eGainMergeExp);
    return;
  }
  const int32_t oldLevel = player->MergeLevel;
  // The merge handler works out the new level and remaining exp together; both are stored and
  // saved before the events, so handlers read the new state.
  const auto progress = DataFinder::Merge().AddMergeExp(oldLevel, player->MergeExp, exp);
  const int32_t level = progress.level;
  player->MergeLevel = level;
  player->MergeExp = progress.exp;
  Data().Save(StorableDataType::Player, false);
  ObserverManager::Raise(hub.eGainMergeExp);
  if (level == oldLevel) return;
  ObserverManager::Raise(hub.eMergeLevelUp);
  Audit("MergeLvUp", "LvUp1", engine::text::FormatInt(level - 1), "1", engine::text::FormatInt(level), "MergeLevelUp");
}
