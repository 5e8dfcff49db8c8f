#include "shop/packages/PackageRewards.h"

#include <string_view>

#include "account/RewardList.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "events/TokenEventManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"
#include "server/IAPManager.h"
#include "server/ServerManager.h"

namespace package_rewards {

namespace {

constexpr const char* kPackageDiamondReason = "Purchase_Package";

template <class... A>
void ShowInfoPopup(std::string name, A... args) {
  Managers::UI().ShowPopup(name, [name, args...] {
    if (Managers::Instance()) SendPopupInit(Managers::UI().Popups().Instance("Popup_" + name), args...);
  });
}

int32_t IntOf(std::string_view text) { return static_cast<int32_t>(engine::text::ParseInt(text).value_or(0)); }

}  // namespace

CellLook LookOf(const RewardData& reward) {
  CellLook look;
  const std::string& type = reward.rewardType;
  if (type == "Currency") {
    const auto row = DataFinder::General().FindModelPlayerInventoryIdxBy(IntOf(reward.rewardId));
    if (!row) return look;
    look.icon = row->CodeName;
    engine::Debug::Log("!!! Shop Item Code : " + look.icon);
    if (row->type == 0) {
      look.scale = 0.8f, look.scaled = true, look.showAmount = true;
    } else if (row->type >= 1 && row->type <= 3) {
      look.scale = 0.6f, look.scaled = true, look.showAmount = true;
    } else if (row->type == 4) {
      look.scale = 0.6f, look.scaled = true;
    }
  } else if (type == "Friend") {
    look.icon = "ProfileImage_" + DataFinder::Library().FindModelFriendBy(IntOf(reward.rewardId)).CodeName;
    look.scale = 0.5f, look.scaled = true;
  } else if (type == "Furniture") {
    if (const auto row = DataFinder::Furniture().FindServerFurnitureBy(reward.rewardId)) look.icon = row->CodeName;
    look.scale = 0.4f, look.scaled = true, look.showAmount = true;
  } else if (type == "Customize") {
    if (const auto row = DataFinder::Customize().FindServerCustomizeBy(reward.rewardId)) look.icon = row->CodeName;
    look.scale = 0.4f, look.scaled = true;
  }
  return look;
}

void ApplyIcon(engine::ui::Image* icon, const std::string& code, float scale, bool scaled) {
  if (!icon) return;
  icon->SetSprite(code.empty() ? nullptr : Managers::Resource().GetSprite(AtlasType::Icon, code));
  if (scaled) icon->gameObject()->transform().SetLocalScale({scale, scale, scale});
}

void Place(engine::GameObject* go, float x, float y) {
  if (!go) return;
  if (auto* rt = go->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = {x, y};
  else go->transform().SetLocalPosition({x, y, 0});
}

void LayOutShown(engine::GameObject* parent, int columns, float width, float height, float top) {
  if (!parent || columns < 1) return;
  int n = 0;
  const float left = -width * static_cast<float>(columns - 1) / 2;
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* child = parent->child(i);
    if (!child || !child->activeSelf()) continue;
    Place(child, left + width * static_cast<float>(n % columns), top - height * static_cast<float>(n / columns));
    ++n;
  }
}

std::string AmountText(const std::string& value) {
  const auto whole = engine::text::ParseInt(value);
  if (whole && *whole >= 10000)
    return TranslateHandler::ConvertValue(engine::BigNumber(engine::text::ParseDouble(value).value_or(0)));
  return value;
}

void ShowInfo(const RewardData& reward) {
  const std::string& type = reward.rewardType;
  if (type == "Gift" || type == "Currency" || type == "IAP" || type == "Dia")
    ShowInfoPopup("InvenInfo", std::string("Item"), reward.rewardId);
  else if (type == "Friend")
    ShowInfoPopup("InvenInfo", std::string("Friend"), reward.rewardId);
  else if (type == "Furniture")
    ShowInfoPopup("ItemInfo", std::string("Button_Furniture"), reward.rewardId);
  else if (type == "Customize")
    ShowInfoPopup("ItemInfo", std::string("Button_Custom"), reward.rewardId);
}

void Grant(const std::vector<RewardData>& rewards, const std::string& cause, int32_t packageIndex) {
  GameManager& game = Managers::Game();
  double diamonds = 0;
  for (const RewardData& r : rewards) {
    const std::string& type = r.rewardType;
    if (type == "Currency") {
      const int32_t id = IntOf(r.rewardId);
      const engine::BigNumber value = engine::BigNumber::Parse(r.rewardValue).value_or(engine::BigNumber(0));
      switch (id) {
        case 100: game.GainMoney(MoneyType::Coin, rewards::CoinAmount(r.rewardValue), cause); break;
        case 101: diamonds += engine::text::ParseDouble(r.rewardValue).value_or(0); break;
        case 102: game.GainMoney(MoneyType::FishCoin, value, cause); break;
        case 103: game.GainMoney(MoneyType::Catnip, value, cause); break;
        case 104: game.GainMoney(MoneyType::Chur, value, cause); break;
        case 105: game.GainMoney(MoneyType::GoldScoop, value, cause); break;
        case 106: game.GainMoney(MoneyType::CoffeeBeans, value, cause); break;
        case 107: game.GainMoney(MoneyType::CatJelly, value, cause); break;
        default: game.GainPlayerItem(id, cause, value); break;
      }
    } else if (type == "Furniture") {
      game.UpdateFurnitureQty(r.rewardId, IntOf(r.rewardValue), cause, true, false);
    } else if (type == "SetFurniture") {
      const int32_t kind = IntOf(r.rewardId);
      for (const auto& row : Managers::Data().Model_FurnitureList)
        if (row && row->Set_Kind == kind) game.UpdateFurnitureQty(row->CodeName, 1, cause, true, false);
    } else if (type == "Customize") {
      game.GainCustomize(r.rewardId, cause);
    } else if (type == "SetCustomize") {
      const int32_t kind = IntOf(r.rewardId);
      for (const auto& row : Managers::Data().Model_CustomizeList)
        if (row && row->SetKind == kind) game.GainCustomize(row->CodeName, cause);
    } else if (type == "RemodelingDeco" || type == "Remodeling") {
      game.GainRemodelingDeco(std::string_view(r.rewardId));
    } else if (type == "TokenEvent") {
      Managers::TokenEvent().GainToken(r.rewardId, engine::text::ParseDouble(r.rewardValue).value_or(0), cause, false);
    } else if (type == "Profile" || type == "ProfileImage") {
      game.UnlockProfileImage(r.rewardId, cause);
    }
  }
  if (diamonds <= 0 || packageIndex == 0) return;
  const std::string players =
      RecordRowsToJson(ParseRecordRows<Json_Client_Player>(RecordRowsToJson(Managers::Data().Client_PlayerList)));
  if (!game.EarnDiamond(kPackageDiamondReason, packageIndex, diamonds, cause, ServerManager::CreateDump("Player", players),
                        [] {}, true))
    engine::Debug::LogWarning("[IAP] Package diamonds not sent : " + cause);
}

void BuyFromStore(const std::string& productId, std::vector<RewardData> rewards, std::string cause,
                  int32_t packageIndex, std::function<void()> callback) {
  Managers::IAP().ObtainPackage(productId, [rewards = std::move(rewards), cause = std::move(cause),
                                            callback = std::move(callback), packageIndex] {
    if (!Managers::Instance()) return;
    Grant(rewards, cause, packageIndex);
    Managers::UI().ShowPopup("MailReward", [rewards] {
      if (Managers::Instance()) SendPopupInit(Managers::UI().Popups().Instance("Popup_MailReward"), rewards);
    });
    if (callback) callback();
  });
}

}  // namespace package_rewards
