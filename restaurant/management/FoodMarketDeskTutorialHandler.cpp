/*
 * Points the player at a skin button in the popup on the same object. Awake finds the popup, Start
 * announces the handler to observers, and the routine then waits for the popup to open and fill
 * before it shows the guide.
 */
#include "restaurant/management/FoodMarketDeskTutorialHandler.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/core/GameObject.h"
#include "missions/TutorialManager.h"
#include "missions/mentor/GameMentor.h"
#include "restaurant/management/Box_Cookware.h"
#include "restaurant/management/Popup_Management_FoodMarket.h"
#include "state/GameManager.h"

namespace {

constexpr float kSpacing = 1;
constexpr float kSize = 0.5f;

}  // namespace

void FoodMarketDeskTutorialHandler::Awake() { _popup = gameObject()->GetComponent<Popup_Management_FoodMarket>(); }

void FoodMarketDeskTutorialHandler::Start() {
  ObserverManager::Raise(Managers::Observer().eFoodMarketDeskTutorialHandlerCreated, this);
}

engine::Routine FoodMarketDeskTutorialHandler::PromptCookwareSkinButtonTouch() {
  // After this copy the routine uses no instance member. Both waits also end when the popup is
  // gone, which is why each is followed by a check.
  const engine::Handle<Popup_Management_FoodMarket> popup = _popup;
  // Named waits: a capturing lambda in a temporary awaitable is destroyed twice by this compiler.
  const engine::WaitUntil opened{[popup] { return !popup || !popup->IsPlayingAnimation; }};
  co_await opened;
  if (!popup) co_return;
  popup->SelectCategory("Cookware");
  const engine::WaitUntil built{[popup] { return !popup || !popup->BoxCookwareList().empty(); }};
  // front() below needs at least one cell.
  co_await built;
  if (!popup) co_return;
  engine::GameObject* button = popup->BoxCookwareList().front()->gameObject()->Find(kSkinButtonPath);
  Managers::Tutorial().ShowTouchGuide(button, kSpacing, kSize, 0, 0, "", false, false, true, TouchGuideDir::Right);
  if (GameMentor* mentor = Managers::Game().Mentor.Get()) mentor->StartCookwareSkinButtonTouchGuide();
}
