/*
 * Turns drop types into concrete items and gathers them in _pocketList until the pouch is
 * collected. Spawn and AddPocket both go through UpdateRandItem, which picks the item and
 * quantity, and GainItem later hands over the list. The list is emptied by Spawn, not by GainItem.
 */
#include "restaurant/payment/Tip_Pocket.h"

#include <algorithm>
#include <any>
#include <tuple>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/BonusStatHandler.h"
#include "engine/random/Random.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/guests/CelebController.h"
#include "restaurant/payment/CookwarePaymentHandler.h"
#include "state/GameManager.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"

std::vector<std::string> Tip_Pocket::OpenRecipePieces(int32_t playerLevel) {
  if (playerLevel < 3) return {"RecipePiece_01"};
  if (playerLevel == 3) return {"RecipePiece_01", "RecipePiece_02"};
  return {"RecipePiece_01", "RecipePiece_02", "RecipePiece_03"};
}

std::string Tip_Pocket::RecipePieceFor(int32_t playerLevel, float r) {
  const std::vector<std::string> pieces = OpenRecipePieces(playerLevel);
  if (pieces.size() == 3) return r < 0.6f ? pieces[0] : r < 0.9f ? pieces[1] : pieces[2];
  if (pieces.size() == 2) return r < 0.7f ? pieces[0] : pieces[1];
  return pieces[0];
}

std::string Tip_Pocket::DrawOne(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  // Relies on the integer Range leaving out its upper bound: three names give indexes 0 to 2.
  return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

std::vector<std::string> Tip_Pocket::GiftItemNames() {
  std::vector<std::string> names;
  for (const auto& row : Managers::Data().Model_PlayerInventoryList)
    if (row && (row->type == 1 || row->type == 2)) names.push_back(row->CodeName);
  return names;
}

void Tip_Pocket::Spawn(CookwarePaymentHandler* handler, const std::string& dropType) {
  _isConnected = true;
  _pocketList.clear();
  // Must be set before UpdateRandItem, which asks the handler whether a celebrity is paying.
  _handler = handler;
  BuildEnableSequence(kSpawnScale);
  UpdateRandItem(dropType);
}

void Tip_Pocket::AddPocket(const std::string& dropType) {
  PunchScale(0.1f, kSpawnScale);
  UpdateRandItem(dropType);
}

// The quantity is 1 unless a celebrity with one of the two effects is paying; its ability value is
// then cut to a whole number, so 2.7 gives 2. An unknown drop type, or a gift drop with no gift
// items, leaves the list unchanged.
void Tip_Pocket::UpdateRandItem(const std::string& dropType) {
  int32_t quantity = 1;
  if (CookwarePaymentHandler* handler = _handler.Get(); handler && handler->IsCeleb()) {
    const Json_Model_Guest_Celeb& row = handler->Celeb()->ModelData;
    if (row.Effect_Kind == "Set_Effect_15" || row.Effect_Kind == "Set_Effect_18")
      quantity = static_cast<int32_t>(DataFinder::BonusStat().GetCelebAbility(row, row.Effect_Kind));
  }
  std::string item;
  if (dropType == "RecipePiece") {
    item = RecipePieceFor(PlayerLevelOr(1), engine::Random::value());
  } else if (dropType == "Gift") {
    item = DrawOne(GiftItemNames());
    if (item.empty()) return;
  } else {
    return;
  }
  // A repeated item raises its existing entry, so each code name appears once and keeps its first
  // place: a piece held twice and dropped with quantity 3 becomes 5.
  auto it = std::find_if(_pocketList.begin(), _pocketList.end(), [&](const auto& e) { return e.first == item; });
  if (it == _pocketList.end()) _pocketList.emplace_back(item, quantity);
  else it->second += quantity;
}

void Tip_Pocket::AddToList() { AddTo(Managers::FoodMarket().TipPocketList, this); }

// Also sweeps out entries whose pouch no longer exists.
void Tip_Pocket::RemoveFromList() { RemoveFrom(Managers::FoodMarket().TipPocketList, this); }

void Tip_Pocket::GainItem(bool hasEffect) {
  // The callback carries its own copy of the handle, so it depends neither on this pouch nor on
  // the handler still existing.
  engine::Handle<CookwarePaymentHandler> handler = _handler;
  const auto checkTip = [handler] {
    if (CookwarePaymentHandler* h = handler.Get()) h->CheckTip();
  };
  for (const auto& [codeName, count] : _pocketList) {
    // The whole count of an entry is gained in one call, with checkTip passed along for the item.
    Managers::Game().GainPlayerItem(codeName, "Tip_Pocket", engine::BigNumber(count), checkTip);
    // The item's icon flies from the touch to the bag button.
    if (engine::GameObject* bag = hasEffect ? Managers::UI().InventoryUI.gameObject() : nullptr)
      bag->SendMessage("AttractedEffectShot", std::any(std::make_tuple(codeName, static_cast<engine::GameObject*>(nullptr))));
  }
}
