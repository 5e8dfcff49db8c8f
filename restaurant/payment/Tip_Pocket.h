#pragma once
// A station's tip pouch of recipe pieces or gift items (see TipPickup for what it shares with the
// coin). Each drop adds one item (a recipe piece open at the player's level, or a gift item drawn
// from the inventory table), one of it, or the paying celebrity's ability for effect 15 or 18.
// Collected, it gains every entry in order ("Tip_Pocket"); an item that reaches its cap turns into
// the station's tip draw. It shows no text and reports no mission.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "restaurant/payment/TipPickup.h"

class CookwarePaymentHandler;

class Tip_Pocket : public TipPickup {
 public:
  static constexpr float kSpawnScale = 1.6f;

  // dropType is "RecipePiece" or "Gift"; any other adds nothing.
  void Spawn(CookwarePaymentHandler* handler, const std::string& dropType);
  void AddPocket(const std::string& dropType);
  // Gains every entry; with hasEffect each item's icon flies to the inventory button
  // ("AttractedEffectShot" on UIManager::InventoryUI).
  void GainItem(bool hasEffect);

  // Item code names and counts, in the order first dropped.
  const std::vector<std::pair<std::string, int32_t>>& PocketList() const { return _pocketList; }

  // The recipe pieces open at a player level: "RecipePiece_01" below 3, also "_02" at 3, all three
  // above.
  static std::vector<std::string> OpenRecipePieces(int32_t playerLevel);
  // A pouch's recipe drop for a uniform draw r: of three pieces r < 0.6 the first, r < 0.9 the
  // second, else the third; of two r < 0.7 the first, else the second.
  static std::string RecipePieceFor(int32_t playerLevel, float r);
  // The code names of the inventory table's gift items (type 1 or 2), in table order.
  static std::vector<std::string> GiftItemNames();
  // One of names drawn uniformly; empty for none.
  static std::string DrawOne(const std::vector<std::string>& names);

 protected:
  void PayOut(bool hasEffect) override { GainItem(hasEffect); }
  void AddToList() override;
  void RemoveFromList() override;

 private:
  void UpdateRandItem(const std::string& dropType);

  std::vector<std::pair<std::string, int32_t>> _pocketList;
  engine::Handle<CookwarePaymentHandler> _handler;
};
