/*
 * Keeps the grid of shop boxes in step with the chosen event. Init fills the grid for a new event
 * through SetBox and only redraws it through UpdateList when the event is the same. Hidden boxes
 * form the pool that SetBox draws from.
 */
#include "events/popups/token/Panel_TokenEventShop.h"

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "engine/ui/GridLayoutGroup.h"
#include "events/TokenEventManager.h"
#include "events/popups/token/Box_TokenEventShop.h"

Panel_TokenEventShop* Panel_TokenEventShop::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, std::move(name), {0, 0}, {860, 620});
  auto* panel = root->AddComponent<Panel_TokenEventShop>();
  panel->_content = AddPanel(root, "Content", {0, 0}, {860, 620});
  auto* grid = panel->_content->AddComponent<engine::ui::GridLayoutGroup>();
  // Three cells of 260 and two gaps of 20 take 820 of the 860 width.
  grid->cellSize = {260, 300};
  grid->spacing = {20, 20};
  grid->constraintCount = 3;
  root->SetActive(false);
  return panel;
}

void Panel_TokenEventShop::Init(const std::string& eventCode) {
  // The popup is kept between openings: another event's list is filled anew in the same boxes.
  if (_isInit && eventCode != _eventCode) {
    for (Box_TokenEventShop* box : _boxList) box->gameObject()->SetActive(false);
    _isInit = false;
  }
  _eventCode = eventCode;
  if (_isInit) {
    // The boxes still point at this event's records, so a redraw is enough to show changed counts.
    UpdateList();
    return;
  }
  _isInit = true;
  SetBox();
}

void Panel_TokenEventShop::UpdateList() {
  // Hidden boxes are left over from a longer list and still hold old products, so they are
  // skipped.
  for (Box_TokenEventShop* box : _boxList)
    if (box->gameObject()->activeSelf()) box->UpdateUI();
}

void Panel_TokenEventShop::SetBox() {
  TokenEventData* event = Managers::TokenEvent().FindTokenEventBy(_eventCode);
  if (!event) return;
  // Taken by reference, because each box keeps the address and lowers the count in the event's own
  // list. Adding to or removing from that list while boxes are in use could leave them with
  // dangling pointers.
  for (TokenEvent_Products& product : event->TokenEventProductList) {
    Box_TokenEventShop* box = nullptr;
    for (Box_TokenEventShop* b : _boxList)
      if (!b->gameObject()->activeSelf()) {
        box = b;
        break;
      }
    if (!box) {
      box = Box_TokenEventShop::Make(_content, "Box_TokenEventShop_" + std::to_string(_boxList.size() + 1));
      _boxList.push_back(box);
    }
    box->gameObject()->SetActive(true);
    box->Init(_eventCode, &product);
  }
}
