/*
 * Keeps the remodeling host switched off behind its lock panel until the brick oven is open. Start
 * defers Init by ten frames, and Init sets panel, host and bubble from the cookware's state. If
 * the oven opens later, CheckTutorial starts a routine that waits for a quiet screen and then
 * shows the announcement; EnableWithEffect makes the reveal.
 */
#include "world/npc/NPC_Remodeling.h"

#include "core/DeferredCallHelper.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/handlers/TranslateHandler.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "state/GameManager.h"
#include "world/CharacterManager.h"

namespace {
bool OvenOpen() { return Managers::Cookware().CheckActive(CookwareType::Cookware_BrickOven); }
}  // namespace

void NPC_Remodeling::Awake() {
  NPC::Awake();
  Managers::Character().RemodelingNPC = this;
  MakePunch();
  ObserverManager& hub = Managers::Observer();
  hub.eCookwareOpend.Add(this, &NPC_Remodeling::CheckTutorial);
  hub.eCookwareOpend.Add(this, &NPC_Remodeling::CheckSpeech);
  hub.eCookwareUpgraded.Add(this, &NPC_Remodeling::CheckSpeech);
}

void NPC_Remodeling::Start() {
  engine::Handle<NPC_Remodeling> self(this);
  DeferredCallHelper::SkipFrame(
      [self] {
        if (NPC_Remodeling* me = self.Get()) me->Init();
      },
      kInitDelayFrames);
}

void NPC_Remodeling::OnDestroy() {
  NPC::OnDestroy();
  // Stopped before the managers are tested, so the wait ends even when their instance is gone.
  DeferredCallHelper::StopRoutine(_waitRoutine);
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eCookwareOpend.Remove(this, &NPC_Remodeling::CheckTutorial);
  hub.eCookwareOpend.Remove(this, &NPC_Remodeling::CheckSpeech);
  hub.eCookwareUpgraded.Remove(this, &NPC_Remodeling::CheckSpeech);
}

void NPC_Remodeling::Init() {
  if (OvenOpen()) {
    if (engine::GameObject* panel = _lockedPanel.Get()) panel->SetActive(false);
    Enable();
  } else {
    if (engine::GameObject* panel = _lockedPanel.Get()) panel->SetActive(true);
    if (engine::ui::Text* label = _lockedTMP.Get()) label->SetText(TranslateHandler::ReadText("Cookware_BrickOven_Open"));
    Disable();
  }
  CheckSpeech();
}

// Runs on each opening and upgrade of cookware, so the bubble follows the total: 299 hides it, 300
// shows it.
void NPC_Remodeling::CheckSpeech() {
  if (engine::GameObject* speech = _speech.Get())
    speech->SetActive(Managers::Cookware().GetCookwareTotalLevel() >= kSpeechTotalLevel);
}

void NPC_Remodeling::CheckTutorial() {
  // The handler isn't told which cookware opened, so it asks for the oven itself; a host that is
  // already on needs no reveal.
  if (!OvenOpen() || _isActivated) return;
  // Listening ends here, or the next cookware opened before the reveal would start the wait again.
  Managers::Observer().eCookwareOpend.Remove(this, &NPC_Remodeling::CheckTutorial);
  StartWaitingForPopupClose();
}

void NPC_Remodeling::StartWaitingForPopupClose() {
  // Any earlier wait is stopped first, so two routines can't both show the announcement.
  DeferredCallHelper::StopRoutine(_waitRoutine);
  _waitRoutine = DeferredCallHelper::StartRoutine(WaitForQuietScreen());
}

engine::Routine NPC_Remodeling::WaitForQuietScreen() {
  // The first two frames give a popup or delayed call set off by the opening time to register;
  // after that both conditions must be quiet at the same check, repeated every two frames.
  co_await engine::WaitFrames{2};
  while (DeferredCallHelper::IsDelaying() || Managers::UI().AnyPopupVisible()) co_await engine::WaitFrames{2};
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.HideNotice();
  tutorial.IsTutorialPopupable = true;
  // Closing the announcement focuses on this character and shows it (Popup_OpenContent).
  Managers::UI().ShowPopupWith("OpenContent", kOpenContent);
}

void NPC_Remodeling::EnableWithEffect() {
  Managers::Effect().PlayEffect(transform().position().xy(), EffectType::Dust, 3, 1, 1);
  // Takes down the panel that Init put up while the oven was closed.
  if (engine::GameObject* panel = _lockedPanel.Get()) panel->SetActive(false);
  Enable();
}

void NPC_Remodeling::Selected() {
  if (InVisitedTown()) return;
  if (TutorialBlocks(TutorialKey::RemodelingDeco)) return;
  ButtonSound();
  PlayPunch();
  FocusAt(kFocusX, kFocusY);
  Managers::UI().ShowPopup("Remodeling");
}
