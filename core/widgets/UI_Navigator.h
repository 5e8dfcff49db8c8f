#pragma once
// The main screen's navigator: three camera shortcuts (the food market, the housing area, the
// residents' area), each a 0.5 s focus keeping the zoom, not while a tutorial runs.
//
// - It follows the main-screen controls' show and hide events; Enable shows it only once the
//   tutorial line "Tutorial_06_Content_01" is clear. On its first frame it is shown exactly when the
//   main-screen controls are up.
// - The residents' shortcut shows from player level 5; once shown the navigator stops listening to
//   level-ups.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"

class UI_Navigator : public engine::Component {
 public:
  static constexpr const char* kTutorialLine = "Tutorial_06_Content_01";
  static constexpr int kResidentLevel = 5;
  static constexpr float kFocusSeconds = 0.5f;
  static constexpr engine::Vector3 kFoodMarket{-45, 13, -10};
  static constexpr engine::Vector3 kHousing{0, 4, -10};
  static constexpr engine::Vector3 kResident{-38, 36, -10};

  engine::Handle<engine::GameObject> _residentBtn;

  template <class V>
  void Visit(V& v) {
    v("_residentBtn", _residentBtn);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Enable();
  void Disable();
  void CheckResidentButtonCondition();
  void Navigate_FoodMarket();
  void Navigate_Housing();
  void Navigate_Resident();

 private:
  static void Navigate(engine::Vector3 target);
};
