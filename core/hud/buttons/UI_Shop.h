#pragma once
// The shop button: registers as UIManager::Shop. Its press (at most one finger, not while the coin
// animation plays) flips the coin on the icon, plays the ink transition whose midpoint opens
// "Shop" (selecting the tab the go-to guide asked for) and clears the touch block at 0.3 s; during
// a tutorial only when the tutorial admits TutorialKey::Shop. Every press that got that far also
// switches the badge off, a refused one included. Enable rechecks the badge and shows the button
// when no tutorial runs or the Shop key is active.
#include "core/widgets/UI_Button.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/RectTransform.h"

class NoticeIcon;

class UI_Shop : public UI_Button {
 public:
  static constexpr float kInkAt = 0.275f;
  static constexpr float kTouchUnblockAt = 0.3f;

  engine::Handle<engine::ui::RectTransform> _coinRect;
  engine::Handle<NoticeIcon> _notice;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_coinRect", _coinRect);
    v("_notice", _notice);
  }

  void Awake() override;
  void Start() override;
  void TryShowPopup() override;
  void Enable() override;
  bool IsCoinPlaying() const { return _coinSeq && _coinSeq->IsPlaying(); }

 private:
  void OpenShop();
  engine::tween::SequencePtr _coinSeq;
};
