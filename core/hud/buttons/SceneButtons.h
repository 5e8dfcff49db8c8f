#pragma once
// Plain scene buttons that are components of their own: the map, the house's inside-housing
// button, the house exit, the tutorial skip and the four-times-speed offer.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/RectTransform.h"

class TutorialController;

// Opens "Map" after a punch of its rectangle, unless a popup is visible.
class UI_Map : public engine::Component {
 public:
  void Awake() override;
  void ShowPopup();

 private:
  engine::Handle<engine::ui::RectTransform> _rect;
};

// Opens "InsideHousing".
class UI_InsideHousing : public engine::Component {
 public:
  void ShowPopup();
};

// Back to the town through the shrinking circle, unless the data store is loading.
class UI_HouseExit : public engine::Component {
 public:
  void Exit();
};

// Starts the tutorial skip on the scene's tutorial controller.
class UI_TutorialSkip : public engine::Component {
 public:
  void Start() override;
  void OnSkip();

 private:
  engine::Handle<TutorialController> _controller;
};

// The four-times-speed offer: its first frame shows it with the main-screen controls and hides it
// again; Enable shows it once "Tutorial_06_Content_01" is clear; OpenPlayX4 opens "PlayX4". It
// shows and hides with the main-screen controls (the hub's eEnableCameraUI and eDisableCameraUI).
class UI_PlayX4 : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Enable();
  void Disable();
  void OpenPlayX4();
};
