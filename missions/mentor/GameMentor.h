#pragma once
// The go-to guidance's town component, registered as GameManager::Mentor. StartMentoring records
// the requested mission keys and leads nowhere; CanMentoring answers false.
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

  // The keys asked for, in order.
  const std::vector<std::string>& Requests() const { return _requests; }

 private:
  std::vector<std::string> _requests;
};
