/*
 * Fills a grid with one box per way to earn an event's tokens. Init decides whether filling is
 * needed and SetBox does it, reusing hidden boxes before making new ones. A box's own active flag
 * marks it as taken, so boxes must be hidden before they can serve another event.
 */
#include "events/popups/token/Panel_TokenEventAcquisition.h"

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "engine/ui/GridLayoutGroup.h"
#include "events/TokenEventManager.h"
#include "events/popups/token/Box_TokenEventAcquisition.h"

Panel_TokenEventAcquisition* Panel_TokenEventAcquisition::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, std::move(name), {0, 0}, {860, 620});
  auto* panel = root->AddComponent<Panel_TokenEventAcquisition>();
  panel->_content = AddPanel(root, "Content", {0, 0}, {860, 620});
  auto* grid = panel->_content->AddComponent<engine::ui::GridLayoutGroup>();
  // Two cells of 420 and a gap of 10 take 850 of the 860 width.
  grid->cellSize = {420, 110};
  grid->spacing = {10, 10};
  grid->constraintCount = 2;
  root->SetActive(false);
  return panel;
}

void Panel_TokenEventAcquisition::Init(const std::string& eventCode) {
  // The popup is kept between openings: another event's ways are filled anew in the same boxes.
  if (_isInit && eventCode != _eventCode) {
    // Hiding the boxes frees them for SetBox. Going from 5 ways to 3 leaves two hidden; going to 7
    // makes two more.
    for (Box_TokenEventAcquisition* box : _boxList) box->gameObject()->SetActive(false);
    _isInit = false;
  }
  if (_isInit) return;
  _isInit = true;
  _eventCode = eventCode;
  SetBox();
}

void Panel_TokenEventAcquisition::SetBox() {
  TokenEventData* event = Managers::TokenEvent().FindTokenEventBy(_eventCode);
  if (!event) return;
  for (const TokenEvent_Acquisition& way : event->TokenEventAcquisitionList) {
    Box_TokenEventAcquisition* box = nullptr;
    for (Box_TokenEventAcquisition* b : _boxList)
      if (!b->gameObject()->activeSelf()) {
        box = b;
        break;
      }
    if (!box) {
      box = Box_TokenEventAcquisition::Make(_content, "Box_" + way.Acquisition_Type);
      _boxList.push_back(box);
    }
    // Activated at once, so the search for the next way does not pick this box again.
    box->gameObject()->SetActive(true);
    box->Init(way, _eventCode);
  }
}
