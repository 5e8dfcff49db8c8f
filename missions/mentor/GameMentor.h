#pragma once
// The go-to guidance's town component, registered as GameManager::Mentor. StartMentoring and the
// skin-button touch guide record the requests and lead nowhere; CanMentoring answers false.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class GameMentor : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  bool CanMentoring(std::string_view key) const;
  void StartMentoring(std::string_view key);
  void StartCookwareSkinButtonTouchGuide();

  // The shop tab the guide asks the shop button to open ("" for none); the button clears it.
  std::string GameMentorShopType;

  // The keys asked for, in order.
  const std::vector<std::string>& Requests() const { return _requests; }
  int SkinButtonGuideRequests() const { return _skinButtonGuides; }

 private:
  std::vector<std::string> _requests;
  int _skinButtonGuides = 0;
};
