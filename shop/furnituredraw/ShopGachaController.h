#pragma once
// The draw machine of a furniture set's details popup: one draw for the slot's Price in fish
// coins, a five-draw for five times that, and five free draws a day (an advert on sets of kind
// other than 0), each followed by a 600 s wait kept in the slot's saved timer. The results of the
// next draw are drawn when the machine is bound and after every reveal, before the player pays:
// one piece and five pieces (repeats allowed) of the set, without categories 0, 1, 6 and 7, and
// without 4 and 5 below gacha level 3 or during a tutorial. A set with no such piece, or a slot
// without a price, refuses the paid draws before anything is spent.
//
// A paid draw is taken from its tap: the guard IsDraw is set there, the coins are spent and the
// reveal "ShopGacha" opened and started in the same step, and the reveal clears the guard when it
// closes.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/rewards/OwedGrants.h"
#include "data/model/Json_Model_Furniture.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}
class TimeKeeper;
struct Json_Client_ShopFurnitureSlot;

class ShopGachaController : public engine::Component {
 public:
  static constexpr int32_t kCoolDown = 600;
  static constexpr int32_t kDailyFreeDraws = 5;
  static constexpr int kTenDrawCount = 5;
  // The advert's free draw ("slot index:piece" as id, the slot's price as amount), owed from the
  // advert's reward until the reveal grants it.
  static constexpr const char* kAdvertGrant = "FurnitureDrawAD";
  static constexpr const char* kAdvertKind = "FurnitureAdvertDraw";
  // The draw with no machine on screen: the day's free draw spent, the experience, the draw's
  // counts, the piece and the slot's wait, as the reveal makes them.
  static void PayAdvertDraw(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

  engine::ui::Text* _oneDrawingPriceTMP = nullptr;
  engine::ui::Text* _tenDrawingPriceTMP = nullptr;
  engine::GameObject* _freeBtn = nullptr;
  engine::GameObject* _adsBtn = nullptr;
  engine::GameObject* _timer = nullptr;
  engine::GameObject* _sold = nullptr;
  engine::ui::Text* _countTMP = nullptr;
  engine::ui::Text* _elapsedTMP = nullptr;
  std::optional<Json_Model_Furniture> SingleFurniture;
  bool IsDraw = false;

  void OnDestroy() override;

  void Init(Json_Model_ShopFurnitureSlot data);
  void Setup();
  void SetTexts();
  void OnDrawFurniture();
  void OnDrawFurnitureTenTimes();
  void ShowAds();
  // The free button: the day's free draw.
  void CompleteAD();
  // The free draw and its reveal; false when none is left or the reveal cannot open.
  bool DrawFree();

  const std::vector<Json_Model_Furniture>& FurnitureList() const { return _furnitureList; }
  const Json_Model_ShopFurnitureSlot& Model() const { return _model; }
  TimeKeeper* Keeper();
  static bool IsCannotBeIncluded(const Json_Model_Furniture& furniture);

  static void Register();

 private:
  void SetTimeKeeper();
  void EnableFreeButton();
  void DisableFreeButton();
  void UpdateTimeText();
  void TimeCompleted();
  void ResetTimeKeeper();
  // The single draw and the five-draw: each spends its price and opens the reveal; false when
  // nothing was spent.
  bool DrawFurniture() { return Pay(1); }
  bool DrawFurnitureTenTimes() { return Pay(kTenDrawCount); }
  // Spends count x price and opens the reveal; false when nothing was spent.
  bool Pay(int count);

  Json_Model_ShopFurnitureSlot _model;
  std::shared_ptr<Json_Client_ShopFurnitureSlot> _client;
  bool _hasAds = false;
  int32_t _price = 0;
  TimeKeeper* _timeKeeper = nullptr;
  std::vector<Json_Model_Furniture> _furnitureList;
};
