#pragma once
// A cooking station of the station encyclopedia. A found station shows its name, icon and its
// owned skins out of its skins; a station not found shows "???" and the kind's "_Off" icon, keeps
// the empty bar and ignores taps.
#include <memory>

#include "data/model/Json_Model_Cookware.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "state/records/Json_Client_Cookware.h"

namespace engine::ui {
class Image;
class Text;
}
class CookwareEncycPanel;

class Box_CookwareEncyc : public engine::Component {
 public:
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Image* _cookwareIcon = nullptr;
  engine::ui::Image* _fiil = nullptr;
  engine::ui::Text* _fillTMP = nullptr;
  Json_Model_Cookware _modelData;
  std::shared_ptr<Json_Client_Cookware> _clientData;

  static Box_CookwareEncyc* Make(engine::GameObject* parent, CookwareEncycPanel* panel, const Json_Model_Cookware& row);

  const Json_Model_Cookware& ModelData() const { return _modelData; }
  const std::shared_ptr<Json_Client_Cookware>& ClientData() const { return _clientData; }
  bool IsFound() const { return _clientData && _clientData->IsFound; }

  void Init(const Json_Model_Cookware& row);
  void UpdateGUI();
  void OnSelected();

  // The station kind: the second "_" part of the code name.
  static std::string KindOf(const std::string& codeName);

 private:
  void SetName();
  void SetCookwareIcon();
  void SetProgress();

  engine::Handle<CookwareEncycPanel> _panel;
};
