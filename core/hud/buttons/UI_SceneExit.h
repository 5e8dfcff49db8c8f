#pragma once
// A scene's exit button: the base press, and OnExit, which in the visited town opens
// "OtherPlayer_Exit" and elsewhere plays the ink transition into the scene _sceneType.
#include "core/SceneType.h"
#include "core/widgets/UI_Button.h"

class UI_SceneExit : public UI_Button {
 public:
  SceneType _sceneType = SceneType::Main;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_sceneType", _sceneType);
  }

  void OnExit();
};
