#pragma once
// One cooking station in the management lists: locked, only its "_Off" icon; open, the icon of
// its equipped skin, its name, level, pay (with the area's enabled decorations) and food time.
// Its buttons lead to the skin popup and to the station's upgrade panel.
#include <memory>
#include <string>

#include "data/model/Json_Model_Cookware.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class CookwareArea;
struct Json_Client_Cookware;

class Box_Cookware : public engine::Component {
 public:
  static Box_Cookware* Make(engine::GameObject* parent, std::string name, engine::Vector2 position = {0, 0});

  Json_Model_Cookware ModelData;
  std::shared_ptr<Json_Client_Cookware> ClientData;
  engine::Handle<CookwareArea> Area;

  engine::GameObject* _lockedPanel = nullptr;
  engine::ui::Image* _imgLock = nullptr;
  engine::GameObject* _unlockedPanel = nullptr;
  engine::ui::Image* _imgCookware = nullptr;
  engine::ui::Text* _txtName = nullptr;
  engine::ui::Text* _txtLevel = nullptr;
  engine::ui::Text* _txtCoin = nullptr;
  engine::ui::Text* _txtTime = nullptr;

  void Init(const Json_Model_Cookware& data);
  bool IsUnlocked() const { return _unlocked; }
  void SetUnlock();
  void SetLock();
  void SetSkin();
  void SetTexts();
  void UpdateSkin() { SetSkin(); }
  void MoveToChangeSkin();
  void MoveToUpgrade();

 private:
  bool _unlocked = false;
};
