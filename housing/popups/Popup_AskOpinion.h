#pragma once
// The housing notices: a one-button popup ("AskOpinion") set up for no room left, no furniture to
// place (its button leads to the shop's furniture tab) or a resident still living in a plot.
// And the last question before furniture is used up ("UseFurniture"): one cell per furniture (its
// icon and quantity), five to a row; only its confirm button runs the callback.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "data/model/CompanionRecords.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Popup_AskOpinion : public SystemPopup {
 public:
  Popup_AskOpinion() : SystemPopup("AskOpinion") {}

  void SetGroundMax();
  void SetNoFurniture();
  void SetResidentInHouse();
  // Runs the set-up's action, then closes.
  void Confirm();
  // Init by name: "SetGroundMax", "SetNoFurniture" or "SetResidentInHouse".
  void InitPacked(std::tuple<std::string> args);

  static void Register();

  engine::ui::Text* _askTMP = nullptr;
  engine::ui::Text* _buttonTMP = nullptr;

 private:
  std::function<void()> _confirmed;
};

class Box_UseFurniture : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}
  // The icon is the icon-atlas sprite of the name.
  void Init(const std::string& name, int qty);
  const std::string& Name() const { return _name; }
  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _qtyTMP = nullptr;

 private:
  std::string _name;
};

class Popup_UseFurniture : public SystemPopup {
 public:
  // Delay before the tutorial hand points at the confirm button.
  static constexpr float kTutorialGuideDelay = 0.55f;
  // The cells' grid: columns a row and the distance between cell centres.
  static constexpr int kColumns = 5;
  static constexpr float kCellPitch = 150.0f;

  Popup_UseFurniture() : SystemPopup("UseFurniture") {}

  // type 1 burning, 0 delivery.
  void Init(int type, std::vector<UseFurnitureData> furnitureList, std::function<void()> callback);
  void InitPacked(std::tuple<int, std::vector<UseFurnitureData>, std::function<void()>> args);
  void OnConfirm();
  // The close button: ignored during a tutorial.
  void OnClose();

  const std::vector<Box_UseFurniture*>& Boxes() const { return _boxes; }
  static void Register();

  engine::ui::Text* _titleTMP = nullptr;
  engine::GameObject* _boxContent = nullptr;
  engine::GameObject* _btnConfirm = nullptr;

 protected:
  void OnHideEffects() override;

 private:
  std::vector<UseFurnitureData> _furnitureList;
  std::function<void()> _callback;
  std::vector<Box_UseFurniture*> _boxes;
};
