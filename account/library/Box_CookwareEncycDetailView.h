#pragma once
// One skin of a station's list: icon, background in the grade's colour and the owned tint; a tap
// shows the skin in the panel's preview.
#include <memory>

#include "account/library/EncycDetailBox.h"
#include "data/model/Json_Model_Cookware_Skin.h"
#include "engine/math/Color.h"
#include "state/records/Json_Client_Cookware_Skin.h"

class CookwareEncycPanel;

class Box_CookwareEncycDetailView : public EncycDetailBox {
 public:
  engine::ui::Image* _panelImage = nullptr;
  engine::ui::Image* _cookwareIcon = nullptr;
  engine::ui::Image* _checkIcon = nullptr;
  Json_Model_Cookware_Skin _model;
  std::shared_ptr<Json_Client_Cookware_Skin> _client;

  static Box_CookwareEncycDetailView* Make(engine::GameObject* parent, CookwareEncycPanel* panel, int number);

  const Json_Model_Cookware_Skin& ModelData() const { return _model; }
  const std::shared_ptr<Json_Client_Cookware_Skin>& ClientData() const { return _client; }
  engine::Color GradeColor() const;

  void Init(const Json_Model_Cookware_Skin& row);
  void UpdateGUI();
  void SetCookwareIcon();
  // The frame takes the grade's colour.
  void SetPanelColor();
  // The icon and the check mark are tinted by ownership.
  void SetOwnedIcon();
  void OnSeleted();
  void Seleted();

 private:
  engine::Handle<CookwareEncycPanel> _panel;
};
