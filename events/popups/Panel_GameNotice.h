#pragma once
// The notice tab of the notice board: the server's text notices, highest order first, each a row
// that opens its content; a notice whose start lies after the game clock is not shown. Rows are
// kept and reused.
#include <vector>

#include "data/model/CompanionRecords.h"
#include "engine/core/Component.h"

class Box_GameNotice;

class Panel_GameNotice : public engine::Component {
 public:
  engine::GameObject* _content = nullptr;
  std::vector<Box_GameNotice*> _noticeBoxList;

  static Panel_GameNotice* Make(engine::GameObject* parent);

  void Init();
  void SetNoticeBox();
  Box_GameNotice* CreateBox();
  void SelectNotice(const Main_NoticeData& data);
};
