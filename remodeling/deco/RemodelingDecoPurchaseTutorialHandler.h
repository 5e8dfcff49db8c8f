#pragma once
// The decoration purchase confirmation's lesson part. When it opens while the tutorial key
// RemodelingDeco is held, its price reads 0, the cancel button hides, and once the opening
// animation is over the pointer and guide text 705 show on the purchase button. The popup object is
// kept between openings, so the close puts the cancel button back.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class Popup_RemodelingDecoPurchase;

class RemodelingDecoPurchaseTutorialHandler : public engine::Component {
 public:
  static constexpr int kGuideText = 705;

  engine::GameObject* _cancleBtn = nullptr;
  engine::GameObject* _purchaseBtn = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartPurchaseTutorial();
  engine::Routine PromptPurchaseButtonTouch();

 private:
  engine::Routine FirstFrame();

  engine::Handle<Popup_RemodelingDecoPurchase> _popup;
};
