#pragma once
// A season pass's entry on the pass list's Pass tab: hidden below its player level (and, for the
// requirement "Remodeling", until the first remodel) and, except for the remodel pass, outside its
// event's window; it shows the level, the experience, the countdown and a red dot, and a tap
// closes the list and opens the pass. A pass the pass manager has not listed hides its entry.
#include <cstdint>
#include <string>

#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"
#include "events/pass/PassListEntry.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Box_SeasonPass : public engine::Component, public ICustomUpdate, public PassListEntry {
 public:
  int32_t _productID = 0;
  int32_t _reqLv = 0;
  std::string _reqType;
  std::string _titleCode;
  std::string _seasonCode;
  engine::ui::Text* _lvTMP = nullptr;
  engine::ui::Text* _expTMP = nullptr;
  engine::ui::Image* _expFill = nullptr;
  engine::ui::Text* _timerTMP = nullptr;
  engine::ui::Text* _titleTMP = nullptr;
  engine::GameObject* _notice = nullptr;

  void Init() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  void CustomUpdate() override;
  void Readmore();

  double CurTime() const { return _curTime; }

 private:
  double _curTime = 0;
};
