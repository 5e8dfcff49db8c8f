#pragma once
// The base of the main-screen controls: one press feel and one set of visibility rules.
//
// - A press (TryShowPopup) is taken only with at most one finger on the screen, not while the
//   press animation plays, and during a tutorial only when it admits an untagged touch
//   (TutorialKey::None; the refused touch shows the warning effect). A taken press restarts the
//   animation: a punch of _targetRect (0.25 s) and of the control's scale (0.15 s); ShowPopup
//   runs 0.175 s after the press and the scale comes back to the one recorded at creation.
// - Enable shows the control (IsActivated set) unless a tutorial runs; Disable hides it.
// - With _isMain set, the control's Enable and Disable follow the hub's eEnableCameraUI and
//   eDisableCameraUI, so the main-screen controls hide and show together, each re-applying its
//   own Enable rule.
// Subclasses that override Awake or Start call the base step first.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class UI_Button : public engine::Component {
 public:
  static constexpr float kPunchSeconds = 0.25f;
  static constexpr float kScalePunchSeconds = 0.15f;
  static constexpr float kShowPopupAt = 0.175f;

  bool _isMain = false;
  engine::Handle<engine::ui::RectTransform> _targetRect;
  std::string _popupName;

  template <class V>
  void Visit(V& v) {
    v("_isMain", _isMain);
    v("_targetRect", _targetRect);
    v("_popupName", _popupName);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void TryShowPopup();
  // Opens _popupName, unless it is empty or whitespace.
  virtual void ShowPopup();
  virtual void Enable();
  virtual void Disable();

  bool IsActivated() const { return _isActivated; }
  // Appends the press punch of rect to seq: its anchored position by (0, -10) over positionSeconds
  // and, joined, its scale by (0.1, -0.2, 0) over scaleSeconds; a plain wait without a rectangle.
  static void AppendPunch(engine::tween::Sequence& seq, engine::ui::RectTransform* rect, float positionSeconds,
                          float scaleSeconds);
  // Whether the press animation plays now.
  bool IsPressPlaying() const { return _touchadSeq && _touchadSeq->IsPlaying(); }

 protected:
  // The press's first two tests: at most one finger, no press animation playing.
  bool CanTakePress() const;
  bool _isActivated = false;
  engine::tween::SequencePtr _touchadSeq;
  engine::Vector3 _baseScale{1, 1, 1};
};
