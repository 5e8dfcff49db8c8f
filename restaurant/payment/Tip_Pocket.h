#pragma once
// A station's tip pouch of recipe pieces or gift items. Like the tip coin it is bound to one
// station by its first Spawn, listed in FoodMarketManager::TipPocketList while enabled, and paid
// out when tapped or pulled in by the tip collector. Each drop adds one item (a recipe piece open
// at the player's level, or a gift item drawn from the inventory table), one of it, or the
// paying celebrity's ability for effect 15 or 18. Paying out gains every entry in order
// ("Tip_Pocket"); an item that reaches its cap turns into the station's tip draw.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "world/touch/ITouchable.h"

class CookwarePaymentHandler;

class Tip_Pocket : public engine::Component, public ITouchable, public IPoolable {
 public:
  static constexpr float kSpawnScale = 1.6f;
  static constexpr float kAppearSeconds = 0.7f;

  bool IsActivated = false;
  bool IsTouchable = false;
  bool _isConnected = false;  // bound to a station by the first Spawn

  void OnDestroy() override;

  // dropType is "RecipePiece" or "Gift"; any other adds nothing.
  void Spawn(CookwarePaymentHandler* handler, const std::string& dropType);
  void AddPocket(const std::string& dropType);
  void Enable();
  void Disable();
  void StartSuckIn();
  // Gains every entry; hasEffect asks for the inventory button's flying icon, which is not shown.
  void GainItem(bool hasEffect);

  // Item code names and counts, in the order first dropped.
  const std::vector<std::pair<std::string, int32_t>>& PocketList() const { return _pocketList; }
  bool IsEnableAnimationPlaying() const;

  // ITouchable
  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override;
  float GetYPos() override;

  bool IsPoolable() const override;

  // The recipe pieces open at a player level: "RecipePiece_01" below 3, also "_02" at 3, all three
  // above.
  static std::vector<std::string> OpenRecipePieces(int32_t playerLevel);
  // A pouch's recipe drop for a uniform draw r: of three pieces r < 0.6 the first, r < 0.9 the
  // second, else the third; of two r < 0.7 the first, else the second.
  static std::string RecipePieceFor(int32_t playerLevel, float r);
  // The code names of the inventory table's gift items (type 1 or 2), in table order.
  static std::vector<std::string> GiftItemNames();

 private:
  void UpdateRandItem(const std::string& dropType);

  std::vector<std::pair<std::string, int32_t>> _pocketList;
  engine::Handle<CookwarePaymentHandler> _handler;
  engine::tween::SequencePtr _enableSeq;
  engine::tween::TweenPtr _punch;
};
