/*
 * Runs the two views of the decoration shop and the boxes in them. Init stores the tab's types and
 * shows the type view; a tapped type box calls SetDetailBox, and the back button calls SetTapBox,
 * which reads the same stored types. Both views fill themselves alike: release all boxes, then
 * take, fill, show and place one for each entry. Decoration boxes call back into UpdateStateAllBox
 * and UpdateEffectValue when something was bought or worn.
 */
#include "remodeling/deco/RemodelingDecoPanel.h"

#include <algorithm>
#include <utility>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/utils/StringUtility.h"
#include "core/widgets/scroll/ScrollViewController.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "remodeling/deco/Box_RemodelingDecoDetail.h"
#include "remodeling/deco/Box_RemodelingDecoTap.h"
#include "remodeling/deco/RemodelingDecoTypeInfo.h"

namespace {

// The i-th shown box of a list in a grid of two rows around the content's middle, rows from the top.
void PlaceInGrid(engine::GameObject* box, std::size_t i, std::size_t columns, engine::Vector2 step) {
  // A box without a RectTransform is left where it is.
  auto* rect = box->GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  const float column = static_cast<float>(i % columns);
  const float row = static_cast<float>(i / columns);
  // Columns are centred on x = 0 and the first two rows lie half a step above and below y = 0.
  // With 4 columns and a step of 230 by 260, box 0 lands at (-345, 130) and box 5, in column 1 of
  // row 1, at (-115, -130). A third row would go on downwards, at y = -390.
  rect->anchoredPosition = {(column - 0.5f * static_cast<float>(columns - 1)) * step.x, (0.5f - row) * step.y};
}

}  // namespace

RemodelingDecoPanel* RemodelingDecoPanel::Make(engine::GameObject* parent) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, "RemodelingDecoPanel", {0, -150}, {1000, 700});
  auto* panel = go->AddComponent<RemodelingDecoPanel>();
  panel->_panelList = AddPanel(go, "Panel_List", {0, 0}, {1000, 600});
  panel->_tapContent = AddPanel(panel->_panelList, "Content", {0, 0}, {1000, 600});
  panel->_panelDetail = AddPanel(go, "Panel_Detail", {0, 0}, {1000, 600});
  panel->_detailContent = AddPanel(panel->_panelDetail, "Content", {0, 40}, {1000, 520});
  // Both lists scroll sideways, the lesson jumps them to its entry.
  for (auto [view, content] : {std::pair{panel->_panelList, panel->_tapContent},
                               std::pair{panel->_panelDetail, panel->_detailContent}}) {
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->vertical = false;
    scroll->content = content->GetComponent<engine::ui::RectTransform>();
    view->AddComponent<ScrollViewController>();
  }
  // The bonus line is a child of the detail view but not of its scrolling content, so it stays in
  // place and hides with the view.
  panel->_effectValueTMP = AddLabel(panel->_panelDetail, "Txt_EffectValue", {0, -270}, {900, 50});
  engine::Handle<RemodelingDecoPanel> self(panel);
  panel->_prevBtn = AddButton(go, "Btn_Prev", {-440, 320}, "RemodelingDeco_Back", [self] {
                      if (RemodelingDecoPanel* p = self.Get()) p->OnPrevButton();
                    })->gameObject();
  // The panel starts in the type view, without a back button.
  panel->_panelDetail->SetActive(false);
  panel->_prevBtn->SetActive(false);
  return panel;
}

// Stores the types without redrawing; the boxes follow at the next SetTapBox.
void RemodelingDecoPanel::SetType(bool areaType) { _remodelingDecoTypeList = remodeling_deco::TabTypes(areaType); }

void RemodelingDecoPanel::Init(bool areaType) {
  SetType(areaType);
  SetTapBox();
}

// Shows the type view and rebuilds its boxes, which also renews the icons of the worn decorations.
void RemodelingDecoPanel::SetTapBox() {
  _prevBtn->SetActive(false);
  _panelList->SetActive(true);
  _panelDetail->SetActive(false);
  // All boxes are released first, so that CreateTapBox hands them out again from the start of the
  // list.
  for (const auto& h : _boxTapList)
    if (Box_RemodelingDecoTap* box = h.Get()) box->Disable();
  std::size_t shown = 0;
  for (RemodelingDecoType type : _remodelingDecoTypeList) {
    Box_RemodelingDecoTap* box = CreateTapBox();
    box->Init(this, type);
    // Enable has to come before the next CreateTapBox call. Until then the box still counts as
    // free and would be handed out a second time.
    box->Enable();
    // Named by its type, so that each box has its own path.
    box->gameObject()->SetName(remodeling_deco::CategoryName(type));
    PlaceInGrid(box->gameObject(), shown++, kTapColumns, kTapStep);
  }
}

void RemodelingDecoPanel::OnPrevButton() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  SetTapBox();
}

// Shows the decorations of one type in the order of SortList. The type boxes keep their
// IsActivated flag, as just their view is hidden; SetTapBox releases them later.
void RemodelingDecoPanel::SetDetailBox(RemodelingDecoType type) {
  _prevBtn->SetActive(true);
  _panelList->SetActive(false);
  _panelDetail->SetActive(true);
  for (const auto& h : _boxDetailList)
    if (Box_RemodelingDecoDetail* box = h.Get()) box->Disable();
  const std::vector<Json_Model_Remodeling> rows = SortList(type);
  std::size_t shown = 0;
  for (const Json_Model_Remodeling& row : rows) {
    Box_RemodelingDecoDetail* box = CreateDetailBox();
    box->Init(this, row, static_cast<RemodelingDecoType>(row.Category));
    box->Enable();
    box->gameObject()->SetName(row.CodeName);
    PlaceInGrid(box->gameObject(), shown++, kDetailColumns, kDetailStep);
  }
  // The last row in sorted order supplies the effect text for the whole type. A type without rows
  // passes an empty effect.
  UpdateEffectValue(rows.empty() ? std::string() : rows.back().Effect_Num, type);
}

std::vector<Json_Model_Remodeling> RemodelingDecoPanel::SortList(RemodelingDecoType type) const {
  std::vector<Json_Model_Remodeling> rows;
  for (const auto& row : Managers::Data().Model_RemodelingList)
    if (row.Category == static_cast<int32_t>(type)) rows.push_back(row);
  if (rows.empty()) return rows;
  // The first table row keeps its place whatever its price or Money value. For A (500), B (Money
  // 2), C (300) and D (500) the result is A, B, C, D.
  std::vector<Json_Model_Remodeling> sorted{rows.front()};
  std::vector<Json_Model_Remodeling> rest;
  for (std::size_t i = 1; i < rows.size(); ++i) (rows[i].Money == 2 ? sorted : rest).push_back(rows[i]);
  auto price = [](const Json_Model_Remodeling& r) {
    return engine::BigNumber::Parse(r.Price).value_or(engine::BigNumber(0));
  };
  // The sort must be stable to keep table order among equal prices. Prices are compared as parsed
  // numbers, since as text "1000" would come before "300".
  std::stable_sort(rest.begin(), rest.end(), [&](const auto& a, const auto& b) { return price(a) < price(b); });
  sorted.insert(sorted.end(), rest.begin(), rest.end());
  return sorted;
}

// Recomputes the state of the boxes without a new Init, so rows, names and prices stay as they
// are. Hidden boxes are included and keep their last row.
void RemodelingDecoPanel::UpdateStateAllBox() {
  for (const auto& h : _boxDetailList)
    if (Box_RemodelingDecoDetail* box = h.Get()) box->SetState();
}

// Adds up the bonus from the whole table and not from the shown boxes. Owned decorations count
// whether worn or not; a row without a player record adds nothing. With owned values 2 and 3 and
// an unowned 5 the sum is 5.
void RemodelingDecoPanel::UpdateEffectValue(const std::string& effect, RemodelingDecoType type) {
  double sum = 0;
  for (const auto& row : Managers::Data().Model_RemodelingList) {
    if (row.Category != static_cast<int32_t>(type)) continue;
    if (auto record = DataFinder::Remodeling().FindClientRemodelingBy(row); record && record->Owned)
      sum += row.Effect_Value;
  }
  _effectValueTMP->SetText(TranslateHandler::ConvertEffectText(effect, sum));
}

// Returns the first free box or makes a new one. The box is not marked as taken here: the caller
// must call Enable before asking for another.
Box_RemodelingDecoTap* RemodelingDecoPanel::CreateTapBox() {
  for (const auto& h : _boxTapList)
    if (Box_RemodelingDecoTap* box = h.Get(); box && !box->IsActivated) return box;
  Box_RemodelingDecoTap* box = Box_RemodelingDecoTap::Make(_tapContent, "Box_RemodelingDecoTap");
  _boxTapList.emplace_back(box);
  return box;
}

// Works like CreateTapBox for the decoration view. Handles whose box is gone are passed over, and
// a new box is added at the end, which keeps the reuse order stable.
Box_RemodelingDecoDetail* RemodelingDecoPanel::CreateDetailBox() {
  for (const auto& h : _boxDetailList)
    if (Box_RemodelingDecoDetail* box = h.Get(); box && !box->IsActivated) return box;
  Box_RemodelingDecoDetail* box = Box_RemodelingDecoDetail::Make(_detailContent, "Box_RemodelingDecoDetail");
  _boxDetailList.emplace_back(box);
  return box;
}
