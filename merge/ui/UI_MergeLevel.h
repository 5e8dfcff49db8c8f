#pragma once
// The cafe screen's level badge: the level and experience bar of the board on display ("Normal"
// or an event's code), redrawn at every experience gain and board switch. At the top level (the
// level table's rows + 1, at most the boards' top level 20) the bar is full. It keeps nothing
// beyond what it reads.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class UI_MergeLevel : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _levelIcon;
  engine::Handle<engine::ui::Text> _levelTMP;
  engine::Handle<engine::ui::Image> _progressFill;

  template <class V>
  void Visit(V& v) {
    v("_levelIcon", _levelIcon);
    v("_levelTMP", _levelTMP);
    v("_progressFill", _progressFill);
  }

  void OnEnable() override;
  void OnDisable() override;

  // The board switched: its badge picture and code, then the level drawn again.
  void InitData(const std::string& eventCode, const std::string& sprite);
  void UpdateLevelData();
  void UpdateLevelUI();
  void DisplayMaxLevelUI();
  // The badge's tap: during a tutorial only the gate's answer to an untagged touch.
  void OnSeletected();

  int32_t Level() const { return _level; }
  int32_t MaxLevel() const { return _maxLevel; }
  int32_t CurExp() const { return _curExp; }
  int32_t MaxExp() const { return _maxExp; }
  const std::string& EventCode() const { return _eventCode; }

 private:
  int32_t _level = 0;
  int32_t _maxLevel = 0;
  int32_t _curExp = 0;
  int32_t _maxExp = 0;
  std::string _eventCode = "Normal";
};
