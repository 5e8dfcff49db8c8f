#pragma once
// A fixed pass's entry on the pass list's Pass tab (the level pass or the cookware pass): its title,
// its progress and the red dot of its rewards; a tap closes the list and opens the pass popup.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "events/pass/PassListEntry.h"

namespace engine::ui {
class Text;
}

enum class PassType : int { Level = 0, Cookware = 1 };

class Box_Pass : public engine::Component, public PassListEntry {
 public:
  static constexpr int kLevelSteps = 20;

  int32_t _passId = 0;
  std::string _passCode;
  std::string _titleCode;
  PassType _passType = PassType::Level;
  engine::ui::Text* _titleTMP = nullptr;
  engine::ui::Text* _progressTMP = nullptr;
  engine::GameObject* _notice = nullptr;

  void Init() override;
  void SetProgress();
  void CheckNotice();
  void Readmore();
};
