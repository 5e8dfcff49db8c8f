#pragma once
// The remodeling popup's lesson part. When the popup opens while the tutorial key RemodelingDeco is
// held, it leads the player through one decoration, each prompt waiting for the one action it points
// at while the rest of the popup takes no touch: the square's tab (guide text 702), the outer-wall
// type (703), the decoration "OuterWall_101" at a price of 0 (704), wearing it once bought (706) and
// the close button (707). When the popup goes away with the key still held, step 28 starts.
//
// TouchBlock switches off the touches of every image and label under a target, inactive ones too;
// TouchUnblock switches them on. The popup object is kept between openings, so its close gives back
// every touch the lesson took, the close button and the lists' scrolling.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Graphic;
}
class Box_RemodelingDecoDetail;
class Popup_Remodeling;
class RemodelingDecoPanel;
class ScrollViewController;

class RemodelingTutorialHandler : public engine::Component {
 public:
  static constexpr const char* kDecoration = "OuterWall_101";
  static constexpr int kNextStep = 28;

  std::vector<engine::GameObject*> _touchBlockObjects;
  ScrollViewController* _tapScrollView = nullptr;
  ScrollViewController* _detailScrollView = nullptr;
  RemodelingDecoPanel* _decoPanel = nullptr;
  engine::GameObject* _categoryBtn = nullptr;
  engine::GameObject* _hideBtn = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartCategoryTouchTutorial();
  engine::Routine PromptCategoryTouch();
  void StartOuterWallTapTutorial();
  engine::Routine PromptOuterWallTapTouch();
  void StartDecoPurchaseTutorial();
  engine::Routine PromptDecoPurchase();
  void StartDecoEquipTutorial();
  engine::Routine PromptDecoEquip();
  void StartHideButtonTouchTutorial();
  engine::Routine PromptHideButtonTouch();
  void TouchBlock(engine::GameObject* target);
  void TouchUnblock(engine::GameObject* target);

 private:
  engine::Routine FirstFrame();
  Box_RemodelingDecoDetail* FindDecoration() const;
  // The list jumps to entry and then runs next (at once without a list).
  static void JumpTo(ScrollViewController* list, engine::GameObject* entry, std::function<void()> next);
  static void Point(engine::GameObject* target, int guideText, float dx, float dy);
  void GiveBack();

  engine::Handle<Popup_Remodeling> _popup;
  // Every graphic whose touches the lesson changed, with the flag it had.
  std::vector<std::pair<engine::Handle<engine::ui::Graphic>, bool>> _changed;
  bool _guiding = false;
};
