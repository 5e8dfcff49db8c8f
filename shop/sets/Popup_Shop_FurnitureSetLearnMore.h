#pragma once
// The set popup ("Shop_FurnitureSetLearnMore") of a furniture or resident set, built again at
// every opening from the set the furniture tab selected: the name (at most 880 wide), one box per
// furniture the shop sells, the set preview "UI/FurnitureSetPreview/FurnitureSetPreview_<kind in
// three digits>", the draw machine, the collection count "owned/total", the set-effect line and the
// mode switch. Outside a tutorial it opens in information mode; during one the mode stays purchase
// and the tutorial step runs (250 fish coins and guide text 405 in the resident-set step, else
// 107, pointing at the five-draw button). Closing shows the shop's main body again.
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "shop/sets/FurnitureShopMode.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Box_Shop_FurnitureSetLearnMore;
class FurnitureSetAbilityPanel;
class PreviewFurnitureController;
class PreviewFurnitureSpeech;
struct Json_Client_ShopFurnitureSlot;

class Popup_Shop_FurnitureSetLearnMore : public SystemPopup {
 public:
  static constexpr int kGuideText = 107;
  static constexpr int kResidentGuideText = 405;
  static constexpr double kTutorialFishCoins = 250;
  static constexpr float kTutorialDelay = 0.4f;
  static constexpr const char* kInfoModeLabel = "전환";
  static constexpr const char* kPurchaseModeLabel = "구매";

  Popup_Shop_FurnitureSetLearnMore() : SystemPopup("Shop_FurnitureSetLearnMore") {}

  engine::ui::Text* _setNameTMP = nullptr;
  engine::GameObject* _content = nullptr;
  engine::GameObject* _previewParent = nullptr;
  engine::GameObject* _background = nullptr;
  engine::ui::Text* _modeTMP = nullptr;
  engine::ui::Image* _modeIcon = nullptr;
  std::string _modeSprites[2];
  engine::GameObject* _guideTransform = nullptr;
  engine::ui::Text* _collectTMP = nullptr;
  engine::GameObject* _btnTenDraw = nullptr;
  FurnitureSetAbilityPanel* _abilityPanel = nullptr;
  engine::GameObject* _gachaLevelUI = nullptr;
  engine::GameObject* _gachaController = nullptr;

  FurnitureShopMode ShopMode = FurnitureShopMode::Mode_Purhcase;

  void OnEnable() override;

  void ChangeMode();
  // The mode button shows the current mode.
  void ShowMode();
  void SelectBox(Box_Shop_FurnitureSetLearnMore* box);
  void CheckCollecting();
  void UsingFreeDraw();
  // Every piece of the preview checks its look again.
  void UpdatePreviewFurniture();
  const Json_Model_ShopFurnitureSlot& GetShopData() const { return _model; }

  const std::vector<engine::Handle<Box_Shop_FurnitureSetLearnMore>>& BoxList() const { return _boxList; }
  PreviewFurnitureController* Controller() const { return _controller.Get(); }
  Box_Shop_FurnitureSetLearnMore* CurrentBox() const { return _curBox.Get(); }

  static void Register();

 protected:
  void OnHide() override;
  void OnHideEffects() override;

 private:
  void StartUp();
  void TutorialStep();
  void CreatePreview();

  Json_Model_ShopFurnitureSlot _model;
  std::shared_ptr<Json_Client_ShopFurnitureSlot> _client;
  engine::Handle<Box_Shop_FurnitureSetLearnMore> _curBox;
  engine::Handle<PreviewFurnitureController> _controller;
  engine::Handle<PreviewFurnitureSpeech> _speech;
  engine::Handle<engine::GameObject> _preview;
  std::vector<engine::Handle<Box_Shop_FurnitureSetLearnMore>> _boxList;
  engine::Vector2 _gachaLevelBase{};
  bool _gachaLevelBaseKept = false;
};

// "UI/FurnitureSetPreview/FurnitureSetPreview_" + the set kind in three digits.
std::string FurnitureSetPreviewPath(int setKind);
