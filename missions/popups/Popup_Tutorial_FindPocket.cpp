/*
 * Shows the thing found in a tutorial step and runs that step's follow-up when the popup closes.
 * OnEnable locks closing, Init picks the sprite, the follow-up and a paused bob, and PlaySequence
 * grows the icon, then lifts the lock and starts the bob. Init has to come before PlaySequence,
 * since it sets the icon to zero size and builds the bob that the entry's end plays.
 */
#include "missions/popups/Popup_Tutorial_FindPocket.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/DialogManager.h"

namespace tw = engine::tween;

void Popup_Tutorial_FindPocket::OnEnable() {
  SystemPopup::OnEnable();
  // Here _isHide is the lock on closing; the last step of PlaySequence clears it.
  _isHide = true;
  _closed = false;
}

// Both sequences have this popup as their target, so this one call ends them.
void Popup_Tutorial_FindPocket::OnDestroy() { tw::Kill(this); }

void Popup_Tutorial_FindPocket::Init(const std::string& tutorialName) {
  if (!_icon) return;
  engine::Transform& icon = _icon->transform();
  icon.SetLocalScale({0, 0, 0});
  if (_chewySeq) _chewySeq->Kill();
  _chewySeq = nullptr;
  const engine::Vector3 at = icon.localPosition();
  const bool squash = tutorialName == "Recipe" || tutorialName == "FurnitureCoin";
  auto bobbing = [&] {
    auto seq = tw::MakeSequence();
    seq->Append(tw::LocalMoveY(icon, at.y + 0.3f, 0.58f));
    // Squashes from 1.8 to 1.85 wide and 1.68 high, and the yoyo loop brings it back.
    if (squash)
      seq->Join(tw::Scale(icon, {kIconScale + 0.05f, kIconScale - 0.12f, kIconScale}, 0.58f));
    seq->SetLoops(-1, tw::LoopType::Yoyo);
    // Paused until the entry ends, as the squash and the entry both drive the icon's scale.
    seq->Pause();
    seq->SetTarget(this);
    return seq;
  };
  if (tutorialName == "Stamp") {
    _icon->sprite = _stamp;
    eHided = [] { Managers::Dialog().Resume(); };
  } else if (tutorialName == "Recipe") {
    _icon->sprite = _recipe;
    eHided = [] {
      Managers::Game().GainPlayerItem("RecipePiece_01", "Tutorial", engine::BigNumber(1));
      Managers::Dialog().Resume();
    };
  } else if (tutorialName == "FurnitureCoin") {
    _icon->sprite = _furnitureCoin;
    eHided = [] { Managers::Tutorial().NextTutorial(false); };
  } else if (tutorialName == "Gift") {
    _icon->sprite = _gift;
    eHided = [] {
      Managers::Game().GainPlayerItem("Gift_004", "Tutorial", engine::BigNumber(1));
      Managers::Tutorial().NextTutorial(false);
    };
  } else {
    // An unknown name leaves the icon at zero size, with no bob and no new follow-up.
    return;
  }
  _chewySeq = bobbing();
}

void Popup_Tutorial_FindPocket::PlaySequence() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_BoxOpen);
  if (!_icon) return;
  engine::Transform& icon = _icon->transform();
  engine::Handle<Popup_Tutorial_FindPocket> self(this);
  if (_entrySeq) _entrySeq->Kill();
  _entrySeq = tw::MakeSequence();
  _entrySeq->Append(tw::Scale(icon, kIconScale, kEntrySeconds)->SetEase(tw::Ease::OutBack));
  _entrySeq->Join(tw::ShakeRotation(icon, kEntrySeconds, {0, 0, 5}, 10));
  _entrySeq->AppendCallback([self] {
    Popup_Tutorial_FindPocket* me = self.Get();
    if (!me) return;
    me->_isHide = false;
    if (me->_chewySeq) me->_chewySeq->Play();
  });
  _entrySeq->SetTarget(this);
}

void Popup_Tutorial_FindPocket::OnHide() {
  if (_isHide) return;
  _isHide = true;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

// Does not look at _isHide, so a direct call closes even during the entry; _closed keeps the
// follow-up to one run per showing.
void Popup_Tutorial_FindPocket::Hide() {
  if (_closed) return;
  _closed = true;
  std::function<void()> action = std::move(eHided);
  // Emptied before the call, so a follow-up that sets a new eHided does not lose it.
  eHided = nullptr;
  if (action) action();
  Managers::UI().HideCameraUI();
  Managers::UI().HidePopup(PopupName());
}

void Popup_Tutorial_FindPocket::Register() {
  engine::ComponentRegistry::Register<Popup_Tutorial_FindPocket>("Popup_Tutorial_FindPocket");
  PopupFacility::RegisterFactory("Popup_Tutorial_FindPocket", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup(kName, {700, 700});
    auto* popup = layout.root->AddComponent<Popup_Tutorial_FindPocket>();
    engine::GameObject* icon = AddPanel(layout.container, "Img_Icon", {0, 60}, {200, 200});
    popup->_icon = icon->AddComponent<engine::ui::Image>();
    popup->_icon->raycastTarget = false;
    AddButton(layout.container, "Btn_Close", {0, -260}, "Tutorial_FindPocket_Close",
              OnPopup(layout.root.get(), &Popup_Tutorial_FindPocket::OnHide));
    return std::move(layout.root);
  });
}
