#pragma once
// The panel made for one season pass above its track: the level, the experience bar, the mission
// button with its red dot and the help button. Its templates are
// "Prefabs/UI/Popup/Pass/SeasonPass/Panels/Panel_" + pass code.
#include <string>

#include "core/TouchEvtType.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Popup_SeasonPass;

class Panel_SeasonPass : public engine::Component {
 public:
  static constexpr const char* kTemplateFolder = "UI/Popup/Pass/SeasonPass/Panels/Panel_";

  engine::ui::Text* _levelTMP = nullptr;
  engine::ui::Text* _expTMP = nullptr;
  engine::ui::Image* _expFill = nullptr;
  engine::GameObject* _missionNotice = nullptr;
  Popup_SeasonPass* _seasonPassPopup = nullptr;

  void Init(Popup_SeasonPass* popup);
  void UpdateText();
  void CheckMissionNotice();
  void OpenHelp();
  void OpenMision();

  // Registers the panel template of each pass code.
  static void RegisterTemplates();
};

// The level area's speech bubble: a touch shows it, the next touch down anywhere hides it.
class LevelProgressTouchHandler : public engine::Component {
 public:
  engine::GameObject* _speech = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void OnTouched();

 private:
  void OnTouch(TouchEvtType type);
};
