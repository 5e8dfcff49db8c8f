#pragma once
// The capsule-draw button: registers as UIManager::CapsuleGacha. Its first frame shows it exactly
// while the main-screen controls are up; Enable shows it only once the tutorial line
// "Tutorial_06_Content_01" is clear (no tutorial test). While active it is stepped every frame and
// shows its dot exactly while the player row's ShopRoulletEnable is set.
#include "core/ICustomUpdate.h"
#include "core/widgets/UI_Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class UI_CapsuleGacha : public UI_Button, public ICustomUpdate {
 public:
  static constexpr const char* kTutorialLine = "Tutorial_06_Content_01";

  engine::Handle<engine::GameObject> _noticeDot;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_noticeDot", _noticeDot);
  }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Enable() override;
  void CustomUpdate() override;

  // Whether the tutorial line "Tutorial_06_Content_01" is clear.
  static bool IsContentOpen();
};
