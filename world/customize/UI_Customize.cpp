/*
 * Opens customisation from behind a curtain transition and keeps the button's badge in step with
 * the player row when it starts or when CheckNotice is called.
 */
#include "world/customize/UI_Customize.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/transitions/TransitionType.h"
#include "data/DataManager.h"
#include "engine/input/Input.h"
#include "state/records/Json_Client_Player.h"

void UI_Customize::Awake() {
  UI_Button::Awake();
  Managers::UI().Customizing = this;
}

void UI_Customize::Start() {
  UI_Button::Start();
  CheckNotice();
}

void UI_Customize::CheckNotice() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (engine::GameObject* notice = _ui_Notice.Get()) notice->SetActive(player && player->CustomizeAdEnable);
}

void UI_Customize::TryShowPopup() {
  if (engine::Input::touchCount() > 1) return;
  // The callback runs later, when the button may be gone, so it holds a handle and checks it.
  engine::Handle<engine::GameObject> self(gameObject());
  Managers::UI().PlayTransition(
      TransitionType::Curtain,
      [self] {
        // The qualified call runs the base press; a virtual call would start the transition again.
        if (self)
          if (auto* button = self->GetComponent<UI_Customize>()) button->UI_Button::TryShowPopup();
      },
      InkSprite::Pattern_14);
}
