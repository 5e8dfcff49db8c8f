#include "missions/mentor/GameMentor.h"

#include "core/Managers.h"
#include "state/GameManager.h"

void GameMentor::Awake() { Managers::Game().Mentor = this; }

void GameMentor::OnDestroy() {
  if (Managers::Instance() && Managers::Game().Mentor.Get() == this) Managers::Game().Mentor = nullptr;
}

bool GameMentor::CanMentoring(std::string_view) const { return false; }

void GameMentor::StartMentoring(std::string_view missionName) { MentoringRequests.emplace_back(missionName); }

void GameMentor::StartCookwareSkinButtonTouchGuide() { ++CookwareSkinButtonTouchGuideRequests; }
