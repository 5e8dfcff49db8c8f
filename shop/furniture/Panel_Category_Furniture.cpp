/*
 * Lists the pieces of one furniture set in a row that scrolls sideways. Init_FurnitureSet takes
 * the rows of the slot's Set_Kind, Sort_FurnitureDataList splits them into special and basic, and
 * BindGroup binds box i to row i in each group, making boxes through BoxAt as needed. Boxes are
 * kept and reused from set to set, so the box lists can be longer than the data lists.
 * ReInit_Lists relies on the same index pairing to refresh the boxes in place.
 */
#include "shop/furniture/Panel_Category_Furniture.h"

#include <algorithm>

#include "core/popups/PopupLayout.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shop/furniture/Box_Shop_Furniture.h"
#include "shop/furniture/Box_Shop_Furniture_Special.h"

namespace {

// Seven boxes fit across the screen; a drag scrolls the row to the others.
constexpr float kBoxStep = 150;
// The first box's centre from the row's left edge; the row keeps as much room after its last box.
constexpr float kFirstBoxX = 170;
constexpr float kRowWidth = 1080;

// Box i of a group, made under parent from Box's template when it does not exist yet.
template <class Box>
Box* BoxAt(std::vector<Box*>& list, std::size_t i, engine::GameObject* parent) {
  // An existing box keeps its place, which depends only on i: the box at index 3 sits at x 450 in
  // its group whatever set is shown.
  if (i < list.size()) return list[i];
  engine::GameObject* object = engine::GameObject::Attach(Box::Build(), parent);
  Box* box = object ? object->GetComponent<Box>() : nullptr;
  if (!box) return nullptr;
  auto* rect = object->GetComponent<engine::ui::RectTransform>();
  if (!rect) rect = object->AddComponent<engine::ui::RectTransform>();
  rect->sizeDelta = {140, 190};
  rect->anchoredPosition = {static_cast<float>(i) * kBoxStep, 0};
  list.push_back(box);
  return box;
}

template <class Box>
void BindGroup(std::vector<Box*>& boxes, const std::vector<std::shared_ptr<Json_Model_Furniture>>& rows,
               engine::GameObject* parent) {
  // Hides the whole pool first: after a set with 8 pieces in this group, one with 5 would
  // otherwise leave three old boxes on show.
  for (Box* box : boxes) box->gameObject()->SetActive(false);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Box* box = BoxAt(boxes, i, parent);
    if (!box) continue;
    box->gameObject()->SetName(rows[i]->CodeName);
    box->gameObject()->SetActive(true);
    box->Init(*rows[i]);
  }
}

}  // namespace

void Panel_Category_Furniture::Init_FurnitureSet(const Json_Model_ShopFurnitureSlot& slot,
                                                 const engine::ui::Image* thumbnail) {
  _model = slot;
  // A null thumbnail leaves the picture as it was.
  if (_Thumbnail && thumbnail) _Thumbnail->sprite = thumbnail->sprite;
  if (_panelName) _panelName->SetText(TranslateHandler::ReadText(slot.CodeName));
  if (_Scroll) {
    engine::Vector3 position = _Scroll->transform().localPosition();
    position.x = 0;
    position.z = 0;
    _Scroll->transform().SetLocalPosition(position);
  }
  _dataList_Furniture = DataFinder::Furniture().FindFurnitureListSetKindBy(slot.Set_Kind);
  Sort_FurnitureDataList();
  // The row is as wide as its boxes and scrolls from its left end.
  const std::size_t boxes = _dataList_Furniture_Special.size() + _dataList_Furniture_Basic.size();
  // Room of 170 at both ends plus 150 between neighbouring centres: 5 boxes need 340 + 600 = 940
  // and get the minimum of 1080, 6 need 340 + 750 = 1090 and the row grows. The test for zero
  // boxes keeps the unsigned boxes - 1 from wrapping round.
  if (auto* content = _Scroll ? _Scroll->GetComponent<engine::ui::RectTransform>() : nullptr) {
    const float width = 2 * kFirstBoxX + static_cast<float>(boxes > 0 ? boxes - 1 : 0) * kBoxStep;
    content->sizeDelta.x = std::max(kRowWidth, width);
    content->anchoredPosition.x = 0;
  }
  if (auto* scroll = gameObject()->GetComponent<engine::ui::ScrollRect>()) scroll->SetHorizontalNormalizedPosition(0);
  BindGroup(_List_Furniture_Special, _dataList_Furniture_Special, _panel_Furniture_Special);
  BindGroup(_List_Furniture_Basic, _dataList_Furniture_Basic, _panel_Furniture_Basic);
  // Set after BindGroup, since that call may have just made some of these boxes.
  for (Box_Shop_Furniture* box : _List_Furniture_Basic) box->_panel = this;
  // The basic pieces follow the special ones in the row.
  if (_panel_Furniture_Basic)
    if (auto* rect = _panel_Furniture_Basic->GetComponent<engine::ui::RectTransform>())
      rect->anchoredPosition = {kFirstBoxX + static_cast<float>(_dataList_Furniture_Special.size()) * kBoxStep, 0};
}

void Panel_Category_Furniture::Sort_FurnitureDataList() {
  _dataList_Furniture_Special.clear();
  _dataList_Furniture_Basic.clear();
  // Walking the categories in order sorts the rows and keeps the order of the list within a
  // category. Categories 5, 1, 3, 0 become special 0, 1 and basic 3, 5; a row outside 0 to 7 is
  // left out.
  for (int category = 0; category <= 7; ++category)
    for (const auto& row : _dataList_Furniture)
      if (row && row->Category == category)
        (category <= 2 ? _dataList_Furniture_Special : _dataList_Furniture_Basic).push_back(row);
}

void Panel_Category_Furniture::ReInit_Lists() {
  // The list of boxes may be the longer one, so both sizes bound the loop and left-over hidden
  // boxes are not touched.
  for (std::size_t i = 0; i < _dataList_Furniture_Basic.size() && i < _List_Furniture_Basic.size(); ++i)
    _List_Furniture_Basic[i]->Init(*_dataList_Furniture_Basic[i]);
  for (std::size_t i = 0; i < _dataList_Furniture_Special.size() && i < _List_Furniture_Special.size(); ++i)
    _List_Furniture_Special[i]->Init(*_dataList_Furniture_Special[i]);
}

std::unique_ptr<engine::GameObject> Panel_Category_Furniture::Build() {
  using namespace popup_layout;
  auto root = engine::GameObject::CreateDetached(kObjectName);
  engine::GameObject* r = root.get();
  auto* panel = r->AddComponent<Panel_Category_Furniture>();
  panel->_Thumbnail = AddPanel(r, "Img_Thumbnail", {-490, 20}, {80, 80})->AddComponent<engine::ui::Image>();
  panel->_panelName = AddLabel(r, "Txt_SetName", {-490, -60}, {100, 40});
  // The row's content, anchored at its left end: a drag across the row scrolls it.
  panel->_Scroll = AddPanel(r, "Scroll", {0, 0}, {kRowWidth, 200});
  const auto leftAnchored = [](engine::GameObject* go) {
    auto* rect = go->GetComponent<engine::ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0.5f};
    return rect;
  };
  // With the pivot on the left edge, a larger sizeDelta.x grows the row to the right only and its
  // left end stays put.
  leftAnchored(panel->_Scroll)->pivot = {0, 0.5f};
  panel->_panel_Furniture_Special = AddPanel(panel->_Scroll, "Panel_Furniture_Special", {kFirstBoxX, 0}, {140, 200});
  // Starts where the special group does; Init_FurnitureSet shifts it by 150 for each special
  // piece, so after three it begins at 170 + 450 = 620.
  panel->_panel_Furniture_Basic = AddPanel(panel->_Scroll, "Panel_Furniture_Basic", {kFirstBoxX, 0}, {140, 200});
  leftAnchored(panel->_panel_Furniture_Special);
  leftAnchored(panel->_panel_Furniture_Basic);
  auto* scroll = r->AddComponent<engine::ui::ScrollRect>();
  scroll->content = panel->_Scroll->GetComponent<engine::ui::RectTransform>();
  scroll->vertical = false;
  return root;
}
