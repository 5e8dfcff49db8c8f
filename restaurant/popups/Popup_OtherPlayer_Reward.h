#pragma once
// The daily visit reward ("OtherPlayer_Reward"): the gift box opens, one reward is drawn and
// granted, the day's visit is marked; confirm (also the back key, once the draw is done) goes home.
#include <string>

#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "shop/GachaBox.h"
#include "shop/GachaDrawer.h"

class Popup_OtherPlayer_Reward : public SystemPopup {
 public:
  static constexpr const char* kCause = "Visit_OtherPlayer";

  Popup_OtherPlayer_Reward() : SystemPopup("OtherPlayer_Reward") {}

  engine::Handle<GachaBox> _gachaBox;
  engine::Handle<engine::GameObject> _namePanel;
  engine::Handle<engine::ui::Image> _rewardIcon;
  engine::Handle<engine::ui::Text> _itemNameTMP;
  engine::Handle<engine::GameObject> _confirmBtn;
  bool _isConfirm = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void DrawOne();
  void OnConfirm();

  static void Register();

 protected:
  void OnHide() override { OnConfirm(); }

 private:
  engine::Handle<GachaDrawer> _drawer;
  engine::tween::TweenPtr _iconTween;
};
