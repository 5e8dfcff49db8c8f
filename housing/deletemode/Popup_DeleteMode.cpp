/*
 * Owns the list of marked furniture and the pool of icon cells that show it. Marks arrive from the
 * controller's strokes, the select-all button and taps on cells, and they end in the Furniture
 * overloads of AddFurnitureBox and RemoveFurnitureBox, which keep the furniture's own state, the
 * list, the cells and the check icon in step. Marks are held as handles, since a furniture can
 * vanish while marked. The list is emptied either by RemoveAll, which only unmarks, or by Delete,
 * which also returns the furniture. Register builds the popup and wires its buttons.
 */
#include "housing/deletemode/Popup_DeleteMode.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "core/widgets/CellReuse.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "housing/HousingManager.h"
#include "housing/NavigationController.h"
#include "housing/deletemode/Box_DeleteMode.h"
#include "housing/deletemode/Btn_DeleteModeState.h"
#include "housing/deletemode/Btn_SelectALL.h"
#include "housing/deletemode/DeleteModeController.h"
#include "housing/furniture/Furniture.h"
#include "housing/popups/ListCells.h"
#include "housing/popups/Popup_Housing.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

namespace {

// The tool, select-all, confirm and cancel buttons side by side across the bottom panel.
constexpr engine::Vector2 kToolSize{200, 90};

}  // namespace

bool Popup_DeleteMode::IsMarked(const Furniture* furniture) const {
  // A linear search through handles. A null argument would match an entry whose furniture is gone,
  // so AddFurnitureBox tests for null first.
  return std::any_of(_seletedFurnitureDict.begin(), _seletedFurnitureDict.end(),
                     [furniture](const Marked& m) { return m.first.Get() == furniture; });
}

void Popup_DeleteMode::CheckSelectAll() {
  if (_selectAllBtn) _selectAllBtn->CheckSelectAll();
}

Box_DeleteMode* Popup_DeleteMode::GetBox() {
  // The lambda makes a new cell when the pool has none to offer. Cells are not destroyed on
  // unmarking, only disabled, so the pool grows to the largest number shown at once.
  return TakeReusableCell(_boxList, [this] {
    engine::GameObject* parent = _content ? _content : gameObject();
    engine::GameObject* cell =
        popup_layout::AddPanel(parent, "Box_DeleteMode_" + std::to_string(_boxList.size()), {0, 0}, {120, 120});
    auto* box = cell->AddComponent<Box_DeleteMode>();
    box->_icon = cell->AddComponent<engine::ui::Image>();
    auto* button = cell->AddComponent<engine::ui::Button>();
    // The click holds a handle rather than the raw pointer, so a tap after the cell is destroyed
    // does nothing.
    engine::Handle<Box_DeleteMode> handle(box);
    button->onClick.Add(button, [handle] {
      if (Box_DeleteMode* b = handle.Get()) b->OnSelected();
    });
    // A new cell starts off, like a pooled one; the caller fills it with Init and then enables it.
    box->Disable();
    return box;
  });
}

void Popup_DeleteMode::LayOutBoxes() {
  if (!_content) return;
  // The list grows a row at a time below the view's top; the view scrolls it.
  const int shown = static_cast<int>(std::count_if(_boxList.begin(), _boxList.end(), [](const Box_DeleteMode* b) {
    // Disabled cells remain in the pool and must not take up room.
    return b && b->gameObject()->activeSelf();
  }));
  // Rounds up to whole rows: 7 cells give (7 + 6) / 7 = 1, 8 cells give 14 / 7 = 2, and none give
  // 0.
  const int rows = (shown + kBoxColumns - 1) / kBoxColumns;
  // The content is never shorter than the view: 0 to 2 rows keep 280, while 3 rows make 420 and
  // can scroll.
  if (auto* rect = _content->GetComponent<engine::ui::RectTransform>())
    rect->sizeDelta.y = std::max(kListHeight, static_cast<float>(rows) * kBoxPitch);
  list_cells::LayOutChildren(_content, kBoxColumns, kBoxPitch);
}

void Popup_DeleteMode::AddFurnitureBox(Furniture* furniture) {
  // A null or already marked furniture changes nothing, which lets strokes and select-all call
  // this repeatedly.
  if (furniture && !IsMarked(furniture)) {
    furniture->SetDeletion();
    Box_DeleteMode* box = GetBox();
    box->Init(furniture->Name());
    // Goes to the front of the siblings so that the newest mark comes first on screen, although
    // the list below keeps marking order.
    box->gameObject()->transform().SetAsFirstSibling();
    // Must precede LayOutBoxes, which counts active cells only.
    box->Enable();
    _seletedFurnitureDict.emplace_back(furniture, box);
    LayOutBoxes();
  }
  CheckSelectAll();
}

void Popup_DeleteMode::RemoveFurnitureBox(Furniture* furniture) {
  auto it = std::find_if(_seletedFurnitureDict.begin(), _seletedFurnitureDict.end(),
                         [furniture](const Marked& m) { return m.first.Get() == furniture; });
  if (it != _seletedFurnitureDict.end()) {
    if (Furniture* f = it->first.Get()) f->ClearDeletion();
    // Disabled before the layout below, so that the remaining cells close the gap.
    if (Box_DeleteMode* box = it->second.Get()) box->Disable();
    // The iterator is dead after this, so the furniture and the cell are dealt with first.
    _seletedFurnitureDict.erase(it);
    LayOutBoxes();
  }
  CheckSelectAll();
}

void Popup_DeleteMode::RemoveFurnitureBox(Box_DeleteMode* box) {
  auto it = std::find_if(_seletedFurnitureDict.begin(), _seletedFurnitureDict.end(),
                         [box](const Marked& m) { return m.second.Get() == box; });
  // Turns the tapped cell into its furniture and leaves the work to the other overload, so both
  // ways of unmarking do the same.
  if (it != _seletedFurnitureDict.end()) RemoveFurnitureBox(it->first.Get());
}

void Popup_DeleteMode::RemoveAll() {
  // Takes the front entry until none is left, because RemoveFurnitureBox erases from the vector
  // and would break an ordinary iteration over it.
  while (!_seletedFurnitureDict.empty()) {
    Furniture* furniture = _seletedFurnitureDict.front().first.Get();
    if (!furniture) {
      // A furniture gone meanwhile leaves its cell.
      if (Box_DeleteMode* box = _seletedFurnitureDict.front().second.Get()) box->Disable();
      _seletedFurnitureDict.erase(_seletedFurnitureDict.begin());
      continue;
    }
    RemoveFurnitureBox(furniture);
  }
  // Entries whose furniture is gone skip RemoveFurnitureBox and its icon update, so the icon is
  // brought up to date here.
  CheckSelectAll();
}

void Popup_DeleteMode::Delete() {
  HousingManager& housing = Managers::Housing();
  bool returned = false;
  while (!_seletedFurnitureDict.empty()) {
    // A copy of the handle, not a reference: RemoveFurnitureBox erases the entry it came from.
    engine::Handle<Furniture> furniture = _seletedFurnitureDict.front().first;
    if (!furniture) {
      if (Box_DeleteMode* box = _seletedFurnitureDict.front().second.Get()) box->Disable();
      _seletedFurnitureDict.erase(_seletedFurnitureDict.begin());
      continue;
    }
    // Unmarks before Revert takes the furniture out of the town, while its mark and its cell can
    // still be cleared.
    RemoveFurnitureBox(furniture.Get());
    housing.Revert(furniture.Get());
    returned = true;
  }
  // Navigation is built once after the loop, not per piece: five returned pieces cost one build,
  // and a list with no living furniture costs none.
  if (returned)
    if (NavigationController* nav = housing.NavController.Get()) nav->Build();
}

void Popup_DeleteMode::OnHide() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_DeleteMode::OnHideEffects() {
  // Finds an empty list after a confirmed Delete; on other ways out it takes the marks off the
  // furniture that stays.
  RemoveAll();
  // The eraser may have been the last tool, and it leaves camera dragging off.
  if (CameraController* cam = Managers::Game().Camera.Get()) cam->CanDragMove = true;
  // The cast gives null when no housing popup is open or it is of another type, and then there is
  // no mode to end.
  if (auto* housingPopup = dynamic_cast<Popup_Housing*>(Managers::Housing().HousingPopup))
    housingPopup->EndDeleteMode();
}

void Popup_DeleteMode::Register() {
  PopupFacility::RegisterFactory("Popup_DeleteMode", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("DeleteMode", {1080, 440});
    // Stays valid after the return below, which moves ownership but not the object.
    engine::GameObject* root = layout.root.get();
    // The town above the bottom panel stays touchable.
    if (auto* backdrop = root->GetComponent<engine::ui::Image>()) {
      // Lets touches through to the town, which the eraser needs; the clear colour keeps the town
      // visible.
      backdrop->raycastTarget = false;
      backdrop->color = engine::Color(0, 0, 0, 0);
    }
    layout.container->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0, -740};
    auto* popup = root->AddComponent<Popup_DeleteMode>();
    auto* controller = root->AddComponent<DeleteModeController>();
    popup->_controller = controller;
    // Seven columns of 140 take 980, which fits the width of 1000.
    engine::GameObject* view = AddPanel(layout.container, "Scroll", {0, -60}, {1000, kListHeight});
    popup->_content = AddPanel(view, "Content", {0, 0}, {1000, kListHeight});
    auto* list = popup->_content->GetComponent<engine::ui::RectTransform>();
    // Anchored and pivoted at the top centre, so that a taller list grows downwards and its first
    // row stays at the top.
    list->anchorMin = list->anchorMax = list->pivot = {0.5f, 1};
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->content = engine::Handle<engine::ui::RectTransform>(list);
    // The button callbacks capture this handle and do nothing once the popup is destroyed.
    engine::Handle<engine::GameObject> owner(root);
    // The five buttons stand 210 apart, from -420 to 420, so at a width of 200 they leave gaps of
    // 10.
    const struct {
      const char* name;
      HousingToolType type;
      float x;
    } tools[] = {{"Btn_Camera", HousingToolType::CameraControl, -420}, {"Btn_Eraser", HousingToolType::EraserTool, -210}};
    const char* labels[] = {"Housing_ToolCamera", "Housing_ToolEraser"};
    // The index ties the tool, its label and its slot in _btns together, so the three arrays must
    // keep the same order and length.
    for (size_t i = 0; i < 2; ++i) {
      // The tool component is added only after the button exists, so the callback looks it up when
      // tapped.
      auto* button = AddButton(layout.container, tools[i].name, {tools[i].x, 160}, labels[i], [owner, i] {
        if (!owner) return;
        if (auto* c = owner->GetComponent<DeleteModeController>(); c && c->_btns[i]) c->_btns[i]->OnSelected();
      });
      list_cells::Resize(button->gameObject(), kToolSize);
      auto* tool = button->gameObject()->AddComponent<Btn_DeleteModeState>();
      tool->_type = tools[i].type;
      tool->_btnImage = button->gameObject()->GetComponent<engine::ui::Image>();
      controller->_btns[i] = tool;
    }
    auto* selectAll = AddButton(layout.container, "Btn_SelectAll", {0, 160}, "Housing_SelectAll", [owner] {
      if (!owner) return;
      if (auto* p = owner->GetComponent<Popup_DeleteMode>(); p && p->_selectAllBtn) p->_selectAllBtn->OnSelected();
    });
    list_cells::Resize(selectAll->gameObject(), kToolSize);
    popup->_selectAllBtn = selectAll->gameObject()->AddComponent<Btn_SelectALL>();
    popup->_selectAllBtn->_deleteModePopup = popup;
    popup->_selectAllBtn->_checkIcon = AddPanel(selectAll->gameObject(), "Check", {0, 0}, {40, 40});
    // Starts hidden; CheckSelectAll shows it after the first change that completes the selection.
    popup->_selectAllBtn->_checkIcon->SetActive(false);
    auto* confirm = AddButton(layout.container, "Btn_Confirm", {210, 160}, "Confirm", [owner] {
      if (owner)
        if (auto* c = owner->GetComponent<DeleteModeController>()) c->OnConfirm();
    });
    list_cells::Resize(confirm->gameObject(), kToolSize);
    auto* cancel = AddButton(layout.container, "Btn_Cancel", {420, 160}, "Cancel", [owner] {
      if (owner)
        if (auto* c = owner->GetComponent<DeleteModeController>()) c->OnCancle();
    });
    list_cells::Resize(cancel->gameObject(), kToolSize);
    return std::move(layout.root);
  });
}
