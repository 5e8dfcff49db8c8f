#pragma once
// One cell of the celebrity list: the celebrity's name, icon (silhouette while locked), owned mark
// and level; while locked either the free button, the diamond button ("Celeb_002" only) or the
// description of its unlock condition. Tapping the cell opens the celebrity's information.
#include <memory>
#include <string>

#include "data/model/Json_Model_Guest_Celeb.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
struct Json_Client_Guest_Celeb;

class Box_CelebRecruit : public engine::Component {
 public:
  static constexpr const char* kBuyableCeleb = "Celeb_002";
  static constexpr const char* kFreeCeleb = "Celeb_001";

  static constexpr float kHeight = 170;

  // A cell object at position under parent with its texts, icon, mark and buttons.
  static Box_CelebRecruit* Make(engine::GameObject* parent, std::string name, engine::Vector2 position = {0, 0});

  Json_Model_Guest_Celeb ModelData;
  std::shared_ptr<Json_Client_Guest_Celeb> ClientData;

  engine::ui::Text* _txtName = nullptr;
  engine::ui::Image* _imgIcon = nullptr;
  engine::GameObject* _ownedMark = nullptr;
  engine::ui::Button* _btnFree = nullptr;
  engine::ui::Button* _btnDiamond = nullptr;
  engine::ui::Text* _txtPrice = nullptr;
  engine::ui::Text* _txtLevel = nullptr;
  engine::ui::Text* _txtDescription = nullptr;

  void Init(const Json_Model_Guest_Celeb& row);
  void SetOwned();
  void SetNotOwned();
  void SetDescription();
  // Whether the row's unlock condition is met; text receives the condition's description.
  bool CheckCondition(std::string& text) const;
  void SetTexts();

  void OnFreeButtonClicked();
  void OnPurchaseButtonClicked();
  void ShowCelebInfoPopup();
  // The diamond purchase: the server takes ReqValue diamonds with the unlocked records, and only
  // then the celebrity is gained.
  void OnPurchaseUseDiamond();
  void GainCeleb();
  // One level more without a cap; the records saved and the cell shown again.
  void LevelupCeleb();
  void ShowCelebUnlockedPopup();
};
