#include "missions/mentor/GameMentor.h"

#include "core/Managers.h"
#include "state/GameManager.h"

void GameMentor::Awake() { Managers::Game().Mentor = this; }

void GameMentor::OnDestroy() {
  if (!Managers::Instance()) return;
  if (Managers::Game().Mentor.Get() == this) Managers::Game().Mentor = nullptr;
}

bool GameMentor::CanMentoring(std::string_view) const { return false; }

void GameMentor::StartMentoring(std::string_view key) { _requests.emplace_back(key); }

void GameMentor::StartCookwareSkinButtonTouchGuide() { ++_skinButtonGuides; }
