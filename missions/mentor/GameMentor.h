#pragma once
// The go-to guidance of the town: it registers itself as GameManager::Mentor. It knows no mission
// to lead to (CanMentoring is false); the requests it gets are recorded in order.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class GameMentor : public engine::Component {
 public:
  // The mission names of StartMentoring, in call order.
  std::vector<std::string> MentoringRequests;
  int CookwareSkinButtonTouchGuideRequests = 0;

  void Awake() override;
  void OnDestroy() override;

  bool CanMentoring(std::string_view missionName) const;
  void StartMentoring(std::string_view missionName);
  void StartCookwareSkinButtonTouchGuide();
};
