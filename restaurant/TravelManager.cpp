/*
 * Leads from the trip talk to the travel scene. Init draws the destination and plays the talk; an
 * agreed trip then starts through GoToTravel, directly or after the popup "Customize" has closed.
 */
#include "restaurant/TravelManager.h"

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/random/Random.h"
#include "missions/MissionManager.h"
#include "world/DialogManager.h"

// The waiting routine reads this object's members when it resumes, so it must not outlive it.
TravelManager::~TravelManager() { DeferredCallHelper::StopRoutine(_customizeWait); }

void TravelManager::Init(const std::string& guestName) {
  GuestName = guestName;
  CurID = engine::Random::Range(0, kPlaceCount);
  PlayConversation([] { Managers::UI().ShowPopup("Travel"); });
}

void TravelManager::SetDialog(int id) { DialogID = id; }

void TravelManager::PlayConversation(std::function<void()> followUp) {
  DialogManager& dialog = Managers::Dialog();
  if (dialog.CurrentDialogs.empty()) {
    if (followUp) followUp();
    return;
  }
  dialog.eHided = std::move(followUp);
  dialog.Play();
}

void TravelManager::GoToTravel() {
  IsTravelAgreed = false;
  Managers::Mission().ReceiveReport("Travel", 1);
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::Travel, InkSprite::Pattern_14, nullptr,
                                             nullptr);
}

void TravelManager::StartAfterCustomize() {
  // A repeated call replaces the pending wait, so at most one is kept.
  DeferredCallHelper::StopRoutine(_customizeWait);
  _customizeWait = DeferredCallHelper::StartRoutine(WaitForCustomizeClose());
}

engine::Routine TravelManager::WaitForCustomizeClose() {
  co_await engine::WaitUntil{[] { return !Managers::UI().IsPopupVisible("Customize"); }};
  // Read only after the wait, so an agreement withdrawn in the meantime cancels the trip.
  if (IsTravelAgreed) GoToTravel();
}
