#pragma once
// One information-desk upgrade cell: the kind's icon, its text with the current bonus, the level,
// "current > next" and the Catnip price of the next level. The upgrade button spends the Catnip,
// raises the level, recomputes the kind's bonus, reports the upgrade, plays the desk clerk's
// effect, refreshes the open popup's cells and counts towards the Catnip package offer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Json_Model_Information_Upgrade.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
struct Json_Client_Information_Upgrade;

class Box_CatnipUpgrade : public engine::Component {
 public:
  static constexpr int32_t kCatnipPackage = 2003;
  static constexpr int32_t kOfferAfter = 4;  // the offer comes once the count is above this
  static constexpr const char* kStatColor = "<color=#009D2F>";

  // A cell object at position under parent with its icon, texts and button.
  static Box_CatnipUpgrade* Make(engine::GameObject* parent, std::string name, engine::Vector2 position = {0, 0});

  Json_Model_Information_Upgrade ModelData;
  std::shared_ptr<Json_Client_Information_Upgrade> ClientData;

  engine::ui::Image* _imgIcon = nullptr;
  engine::ui::Text* _txtContent = nullptr;
  engine::ui::Text* _txtLevel = nullptr;
  engine::ui::Text* _txtStat = nullptr;
  engine::ui::Text* _txtCost = nullptr;
  engine::ui::Button* _btnUpgrade = nullptr;
  std::vector<std::string> _buttonSprites{"Btn_Green", "Btn_Gray"};  // affordable, not affordable

  virtual ~Box_CatnipUpgrade() = default;
  virtual void Init(const Json_Model_Information_Upgrade& data);
  void UpdateTexts();
  void Upgrade();
  void Check_IAP_Package();
  int32_t Cost() const { return _cost; }
  bool IsMaxed() const;

 protected:
  // The stat text of a maxed row; empty keeps "current > next".
  virtual std::string MaxedStatText(const std::string& stat) const;
  // Refreshes the cells of the popup that shows this cell after an upgrade.
  virtual void RefreshOpenPopup();
  void Build(engine::GameObject* go);

  int32_t _cost = 0;
};

// The desk popup's upgrade cell: the button waits for enough remodels (the "RemodelingCount"
// text meanwhile), a maxed row shows its value green for every kind, and an upgrade refreshes the
// open desk popup.
class Box_InfoUpgrade : public Box_CatnipUpgrade {
 public:
  static Box_InfoUpgrade* Make(engine::GameObject* parent, std::string name, engine::Vector2 position = {0, 0});

  engine::ui::Text* _txtRemodelingCount = nullptr;

  void Init(const Json_Model_Information_Upgrade& data) override;
  void CheckUpgradeable();

 protected:
  std::string MaxedStatText(const std::string& stat) const override;
  void RefreshOpenPopup() override;
};
