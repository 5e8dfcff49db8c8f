/*
 * Shows one numbered announcement under a lock, ignores taps until the lock has gone, and on
 * closing starts what that number leads to. OnEnable resets the state; Init, reachable by name
 * through the registered operation, fills the popup and starts the tween, whose last callback,
 * Unlocked, sets _isHidable. OnTap, reached by the tap and by OnHide, checks that flag before
 * calling Hide, which itself checks only _isHide.
 */
#include "missions/attendance/Popup_OpenContent.h"

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/CharacterManager.h"
#include "world/camera/CameraController.h"
#include "world/npc/NPC_Remodeling.h"

namespace {

// The sprite field is an index into _contentSprites, whose order differs from the announcement
// numbers: number 2 takes entry 2, OpenContent_Celeb, and number 3 takes entry 1,
// OpenContent_Event. Reordering one list without the other shows the wrong picture.
struct Content {
  const char* code;
  int sprite;
  float scale;
};

// The announcements by number (1 to 4).
constexpr Content kContents[] = {{"OpenContent_Attendance", 0, 1.5f},
                                 {"OpenContent_Celeb", 2, 2.5f},
                                 {"Button_Event", 1, 2.5f},
                                 {"OpenContent_Remodel", 3, 2.5f}};

}  // namespace

void Popup_OpenContent::Awake() {
  SystemPopup::Awake();
  if (_touchTMP) _touchTMP->gameObject()->SetActive(false);
}

void Popup_OpenContent::OnEnable() {
  SystemPopup::OnEnable();
  // A new showing starts locked; a close of the previous one no longer guards it.
  _isHide = false;
  _isHidable = false;
  if (_touchTMP) _touchTMP->gameObject()->SetActive(false);
  // A finished animation leaves the lock at scale 0, so without this a reopened popup would show
  // no lock.
  if (_lockedIcon) _lockedIcon->transform().SetLocalScale({1, 1, 1});
}

void Popup_OpenContent::OnDestroy() {
  // The sequence has the lock as its target, so this stops it together with the popup.
  if (_lockedIcon) engine::tween::Kill(_lockedIcon);
}

void Popup_OpenContent::Init(int num) {
  _contentNum = num;
  UpdateUI();
  PlayUnlockAnimation();
}

void Popup_OpenContent::UpdateUI() {
  // Numbers start at 1 and the table at 0, so this check keeps the index below within 0 to 3.
  // Outside it the icon keeps its last picture and scale.
  if (_contentNum < 1 || _contentNum > 4) {
    _contentTMP->SetText(TranslateHandler::ReadText(""));
    return;
  }
  const Content& content = kContents[_contentNum - 1];
  if (static_cast<std::size_t>(content.sprite) < _contentSprites.size())
    _contentIcon->sprite = _contentSprites[content.sprite];  // the four pictures of the popup's own atlas
  _contentIcon->transform().SetLocalScale({content.scale, content.scale, content.scale});
  _contentTMP->SetText(TranslateHandler::ReadText(content.code));
}

void Popup_OpenContent::PlayUnlockAnimation() {
  engine::Transform& lock = _lockedIcon->transform();
  // Stops a sequence left from an earlier Init, so two never drive the same lock. It is found by
  // its target, which is why SetTarget is called at the end.
  engine::tween::Kill(_lockedIcon);
  auto seq = engine::tween::MakeSequence();
  // The steps run one after another: 0.5 + 1.0 + 0.3 + 0.3, so Unlocked comes 2.1 seconds after
  // the start.
  seq->AppendInterval(0.5f);
  seq->Append(engine::tween::ShakeRotation(lock, 1.0f, {0, 0, 90}, 20, true)->SetEase(engine::tween::Ease::OutBack));
  seq->Append(engine::tween::Scale(lock, 1.25f, 0.3f)->SetEase(engine::tween::Ease::Linear));
  seq->Append(engine::tween::Scale(lock, 0.0f, 0.3f)->SetEase(engine::tween::Ease::InBack));
  // A handle rather than this, since the popup may be destroyed before the callback runs; Get then
  // gives null and nothing happens.
  const engine::Handle<Popup_OpenContent> self(this);
  seq->AppendCallback([self] {
    if (Popup_OpenContent* popup = self.Get()) popup->Unlocked();
  });
  seq->SetTarget(_lockedIcon);
}

void Popup_OpenContent::Unlocked() {
  _isHidable = true;
  _touchTMP->gameObject()->SetActive(true);
  Managers::Effect().PlayUIEffect(_lockedIcon->transform().position().xy(), EffectType::StarBurstUI, 1);
  _contentIcon->color = engine::Color::White();
}

void Popup_OpenContent::OnTap() {
  if (!_isHidable || _isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_OpenContent::Hide() {
  if (_isHide) return;
  _isHide = true;
  switch (_contentNum) {
    case 1: {
      const Json_Client_Player* player = Managers::Data().PlayerData();
      if (player && !player->IsAttendance && player->Level >= 2) Managers::UI().ShowPopup("Attendance");
      break;
    }
    case 2:
    case 3:
      Managers::Tutorial().NextTutorial(false);
      break;
    case 4: {
      NPC_Remodeling* npc = Managers::Character().RemodelingNPC.Get();
      CameraController* camera = Managers::Game().Camera.Get();
      // Without a camera there is no move to wait for, so the character is enabled at once. With
      // one, that is left to the callback given to Focus, which holds a handle because the
      // character may be gone by then.
      if (npc && !camera) npc->EnableWithEffect();
      if (npc && camera) {
        const engine::Handle<NPC_Remodeling> target(npc);
        camera->Focus(npc->transform().position(), 0.5f, 12, [target] {
          if (NPC_Remodeling* remodeling = target.Get()) remodeling->EnableWithEffect();
        });
      }
      break;
    }
    default:
      break;
  }
  Managers::UI().HidePopup("OpenContent");
}

// Skips the follow-up in Hide: no attendance, tutorial or character step starts.
void Popup_OpenContent::ForcedHide() { Managers::UI().HidePopup("OpenContent"); }

void Popup_OpenContent::Register() {
  engine::ComponentRegistry::Register<Popup_OpenContent>("Popup_OpenContent");
  engine::ComponentRegistry::RegisterOperation<Popup_OpenContent, std::tuple<int>>("Init", &Popup_OpenContent::InitPacked);
  PopupFacility::RegisterFactory("Popup_OpenContent", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("OpenContent", {800, 700});
    auto* popup = layout.root->AddComponent<Popup_OpenContent>();
    engine::GameObject* root = layout.root.get();
    popup->_contentSprites = {"OpenContent_Attendance", "OpenContent_Event", "OpenContent_Celeb", "OpenContent_Remodel"};
    engine::GameObject* icon = AddPanel(layout.container, "Img_Content", {0, 80}, {160, 160});
    popup->_contentIcon = icon->AddComponent<engine::ui::Image>();
    popup->_contentIcon->raycastTarget = false;
    popup->_contentIcon->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
    popup->_lockedIcon = AddPanel(layout.container, "Img_Lock", {0, 80}, {120, 120});
    popup->_lockedIcon->AddComponent<engine::ui::Image>()->raycastTarget = false;
    popup->_contentTMP = AddLabel(layout.container, "Txt_Content", {0, -120}, {700, 100});
    popup->_touchTMP = AddCodeLabel(layout.container, "Txt_Touch", {0, -280}, {700, 60}, "TouchToClose");
    popup->_touchTMP->gameObject()->SetActive(false);
    // The whole popup takes the tap.
    engine::GameObject* tap = AddPanel(layout.container, "Btn_Tap", {0, 0}, {800, 700});
    // Alpha 0 keeps the panel unseen while it still gives the button an area to hit.
    tap->AddComponent<engine::ui::Image>()->color = engine::Color(1, 1, 1, 0);
    tap->AddComponent<engine::ui::Button>()->onClick.Add(tap, OnPopup(root, &Popup_OpenContent::OnTap));
    return std::move(layout.root);
  });
}
