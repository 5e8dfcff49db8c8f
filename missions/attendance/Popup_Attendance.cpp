/*
 * Fills the attendance popup each time it is enabled and passes a claim on to today's box. Init
 * sets the button text, works out _todayNum and then draws the boxes; SetBox needs that number
 * already set to mark today's box. The button and the back key both end in OnReward, which closes
 * the popup once IsAttendance is set and until then asks the box to grant its reward.
 */
#include "missions/attendance/Popup_Attendance.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/hud/buttons/UI_Attendance.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/OfflineRewardManager.h"
#include "missions/attendance/Box_Attendance.h"
#include "state/records/Json_Client_Player.h"

namespace {

bool AttendedToday() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player && player->IsAttendance;
}

}  // namespace

void Popup_Attendance::OnEnable() {
  SystemPopup::OnEnable();
  // A new showing: a close of the previous one no longer guards it.
  _isHide = false;
  Init();
}

void Popup_Attendance::Init() {
  SetTexts();
  CheckToday();
  SetBox();
}

void Popup_Attendance::SetTexts() {
  _btnTMP->SetText(TranslateHandler::ReadText(AttendedToday() ? "Button_OK" : "Button_Reward"));
  Managers::Font().SetupFont(*_btnTMP);
}

void Popup_Attendance::CheckToday() {
  // With states 2, 2, 0, 0 the result is index 1 once attended (the loop runs on, so the last
  // claimed day wins) and index 2 before that (the first unclaimed day returns at once). Null
  // entries are skipped.
  _todayNum = -1;
  const auto& days = Managers::Data().Client_Attendance;
  if (AttendedToday()) {
    for (std::size_t i = 0; i < days.size(); ++i)
      if (days[i] && days[i]->State == 2) _todayNum = static_cast<int>(i);
    return;
  }
  for (std::size_t i = 0; i < days.size(); ++i)
    if (days[i] && days[i]->State == 0) {
      _todayNum = static_cast<int>(i);
      return;
    }
}

void Popup_Attendance::SetBox() {
  // Switching every box off first lets CreateBox hand them out again from the front, so box i
  // shows row i. _todayNum is an index in the client list, so it picks the right box only while
  // both lists keep the same day order.
  for (Box_Attendance* box : _boxLists) box->gameObject()->SetActive(false);
  const auto& rows = Managers::Data().Model_AttendanceList;
  for (std::size_t i = 0; i < rows.size(); ++i) CreateBox()->Init(rows[i], static_cast<int>(i) + 1);
  if (_todayNum >= 0 && static_cast<std::size_t>(_todayNum) < _boxLists.size()) _boxLists[_todayNum]->SetToday();
}

Box_Attendance* Popup_Attendance::CreateBox() {
  for (Box_Attendance* box : _boxLists)
    if (!box->gameObject()->activeSelf()) {
      box->gameObject()->SetActive(true);
      return box;
    }
  // Reached only when no box is free. The first box sits at x -390 and the seventh at 390, so
  // seven boxes are centred on the row.
  const std::size_t n = _boxLists.size();
  Box_Attendance* box = Box_Attendance::Make(_boxContent, "Box_Attendance_" + std::to_string(n + 1));
  // One row of boxes, 130 apart.
  if (auto* rect = box->gameObject()->GetComponent<engine::ui::RectTransform>())
    rect->anchoredPosition = {-390.0f + 130.0f * static_cast<float>(n), 0};
  _boxLists.push_back(box);
  return box;
}

void Popup_Attendance::OnReward() {
  if (AttendedToday()) {
    Hide();
    return;
  }
  GrantReward();
}

void Popup_Attendance::OnTryRewardOnly() {
  if (!AttendedToday()) GrantReward();
}

void Popup_Attendance::GrantReward() {
  // No day to claim (every day claimed, or no player rows): nothing happens.
  if (_todayNum < 0 || static_cast<std::size_t>(_todayNum) >= _boxLists.size()) return;
  _boxLists[_todayNum]->GainReward();
  if (UI_Attendance* button = Managers::UI().Attendance.Get()) button->Check_Notice();
}

void Popup_Attendance::Hide() {
  if (_isHide) return;
  // Set before the calls below, so a Hide that comes back in during them returns at once.
  _isHide = true;
  Managers::OfflineReward().AfterOfflineCheck();
  Managers::UI().HidePopup("Attendance");
}

// Closes without the offline check and without setting _isHide.
void Popup_Attendance::ForcedHide() { Managers::UI().HidePopup("Attendance"); }

void Popup_Attendance::Register() {
  engine::ComponentRegistry::Register<Popup_Attendance>("Popup_Attendance");
  PopupFacility::RegisterFactory("Popup_Attendance", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Attendance", {1000, 800});
    auto* popup = layout.root->AddComponent<Popup_Attendance>();
    engine::GameObject* root = layout.root.get();
    AddCodeLabel(layout.container, "Txt_Title", {0, 330}, {800, 80}, "Attendance_Title");
    popup->_boxContent = AddPanel(layout.container, "Content", {0, 20}, {960, 500});
    engine::ui::Button* button =
        AddButton(layout.container, "Btn_Reward", {0, -320}, "Button_Reward", OnPopup(root, &Popup_Attendance::OnReward));
    popup->_btnTMP = button->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
    return std::move(layout.root);
  });
}
