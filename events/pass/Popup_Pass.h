#pragma once
// The pass detail popup ("Pass"): Init("LevelPass", 11000) places the level pass panel,
// Init("CookwarePass", 12000) the cookware pass panel; any other code leaves it empty.
#include <cstdint>
#include <string>
#include <tuple>

#include "core/popups/PopupLayout.h"

class Popup_Pass : public SystemPopup {
 public:
  Popup_Pass() : SystemPopup("Pass") {}

  std::string _passCode;
  engine::GameObject* _panelContent = nullptr;

  void Init(const std::string& passCode, int32_t passId);
  void InitPacked(std::tuple<std::string, int32_t> args) { Init(std::get<0>(args), std::get<1>(args)); }
  void OnHide() override { Hide(); }
  void Hide() override;

  static void Register();
};
