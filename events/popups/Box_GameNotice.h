#pragma once
// One row of the notice list: the notice's title; a tap opens its content. The notice of id 8
// leads to the maker's reward page whatever its own link says.
#include "data/model/CompanionRecords.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}
class Panel_GameNotice;

class Box_GameNotice : public engine::Component {
 public:
  static constexpr int32_t kRewardPageNotice = 8;
  static constexpr const char* kRewardPageLink = "OxtelReward";

  engine::ui::Text* _titleTMP = nullptr;
  Panel_GameNotice* _panel = nullptr;

  // A row under parent (inactive until filled).
  static Box_GameNotice* Make(engine::GameObject* parent, std::string name, Panel_GameNotice* panel);

  void Init(const Main_NoticeData& data);
  void OnSelect();

  const Main_NoticeData& NoticeData() const { return _noticeData; }

 private:
  Main_NoticeData _noticeData;
};
