#pragma once
// The package-set popup ("Shop_FurniturePackageSetLearnMore"), built again at every opening from
// the set the furniture tab selected: the name (at most 880 wide), the set-effect line, one box per
// furniture the shop sells, the set preview, and the background pattern and panel colours of the
// package (3000..3007; any other index keeps the background and takes the plain colours). Closing
// shows the shop's main body again; packages 3000..3003 close at the midpoint of an ink transition,
// the others at once.
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Box_Shop_FurnitureSetLearnMore;
class FurnitureSetAbilityPanel;
class PanelColorSetter;
class PreviewFurnitureController;
struct Json_Client_ShopFurnitureSlot;

class Popup_Shop_FurniturePackageSetLearnMore : public SystemPopup {
 public:
  Popup_Shop_FurniturePackageSetLearnMore() : SystemPopup("Shop_FurniturePackageSetLearnMore") {}

  engine::ui::Text* _setNameTMP = nullptr;
  engine::GameObject* _content = nullptr;
  engine::GameObject* _previewParent = nullptr;
  engine::ui::Image* _background = nullptr;
  std::string _pattern25, _pattern34, _pattern36, _pattern38, _pattern45, _pattern49, _pattern50, _pattern57;
  FurnitureSetAbilityPanel* _abilityPanel = nullptr;
  PanelColorSetter* _panelColorSetter = nullptr;

  void OnEnable() override;
  void Hide() override;
  void UpdatePreviewFurniture();
  const Json_Model_ShopFurnitureSlot& GetShopData() const { return _model; }

  const std::vector<engine::Handle<Box_Shop_FurnitureSetLearnMore>>& BoxList() const { return _boxList; }
  engine::GameObject* PreviewObject() const { return _previewFurniture.Get(); }

  static void Register();

 protected:
  void OnHide() override;

 private:
  void StartUp();
  void ApplyLook();

  Json_Model_ShopFurnitureSlot _model;
  std::shared_ptr<Json_Client_ShopFurnitureSlot> _client;
  engine::Handle<engine::GameObject> _previewFurniture;
  std::vector<engine::Handle<Box_Shop_FurnitureSetLearnMore>> _boxList;
};
