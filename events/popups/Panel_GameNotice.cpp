/*
 * Turns the shared notice list into rows and opens the content popup for a tapped one.
 * SetNoticeBox can run any number of times: it sorts the list, frees every row, refills rows for
 * notices that have started and lays them out again from the top.
 */
#include "events/popups/Panel_GameNotice.h"

#include <algorithm>

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "events/popups/Box_GameNotice.h"
#include "events/popups/Popup_GameNotice_Content.h"
#include "server/PlayerLogic.h"
#include "server/ServerTime.h"

Panel_GameNotice* Panel_GameNotice::Make(engine::GameObject* parent) {
  engine::GameObject* root = popup_layout::AddPanel(parent, "Panel_Notice", {0, -60}, {820, 760});
  auto* panel = root->AddComponent<Panel_GameNotice>();
  panel->_content = popup_layout::AddPanel(root, "Content", {0, 0}, {800, 740});
  return panel;
}

void Panel_GameNotice::Init() { SetNoticeBox(); }

void Panel_GameNotice::SetNoticeBox() {
  // Before a list has arrived, the rows stay as they are.
  if (!PlayerLogic::MainNoticeList) return;
  std::vector<Main_NoticeData>& list = *PlayerLogic::MainNoticeList;
  // Sorts the shared list itself, not a copy. Notices of equal order keep their sequence: orders
  // 5, 9, 5 become 9, then the two fives as they came.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.order > b.order; });
  for (Box_GameNotice* box : _noticeBoxList) box->gameObject()->SetActive(false);
  const engine::DateTime now = ServerTime::Now();
  for (const Main_NoticeData& notice : list) {
    // A notice starting exactly now is shown. The loop goes on after a later one because the list
    // is sorted by order, not by start.
    if (engine::DateTime::FromUnixSeconds(notice.start_at) > now) continue;
    Box_GameNotice* box = nullptr;
    for (Box_GameNotice* free : _noticeBoxList)
      if (!free->gameObject()->activeSelf()) {
        box = free;
        break;
      }
    if (!box) box = CreateBox();
    box->Init(notice);
    box->gameObject()->SetActive(true);
  }
  // Rows in list order, top down.
  float y = 310;
  // Rows are reused in the order they were made, which is also the child order, so this walk meets
  // them in notice order. Active rows land at 310, 185, 60 and so on; with a height of 110 that
  // leaves gaps of 15. Inactive rows take up no place.
  for (std::size_t i = 0; i < _content->childCount(); ++i)
    if (engine::GameObject* row = _content->child(i); row->activeSelf()) {
      if (auto* rect = row->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {0, y};
      y -= 125;
    }
}

Box_GameNotice* Panel_GameNotice::CreateBox() {
  // Numbered from the count before the row is added, so the first is "Box_GameNotice_01".
  const std::string name = "Box_GameNotice_" + engine::text::FormatCustom(static_cast<int64_t>(_noticeBoxList.size() + 1), "00");
  Box_GameNotice* box = Box_GameNotice::Make(_content, name, this);
  _noticeBoxList.push_back(box);
  return box;
}

void Panel_GameNotice::SelectNotice(const Main_NoticeData& data) {
  // Copied because data belongs to the row, which may be refilled before the popup is ready.
  const std::string content = data.content;
  const std::string link = data.link;
  Managers::UI().ShowPopupThen<Popup_GameNotice_Content>(
      "GameNotice_Content", [content, link](Popup_GameNotice_Content& notice) { notice.Init(content, link); });
}
