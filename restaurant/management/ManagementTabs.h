#pragma once
// Helpers shared by the management popups: building a tab's cells once, in table order, and the
// special-decoration tab's locked text.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "restaurant/management/InformationCategory.h"

namespace management_tabs {

inline constexpr float kBoxSpacing = 170;

// A tab's panel under container: a vertical scroll view of the tab's size whose "Content" starts at
// its top (the cells run down from there and scroll into view).
inline engine::GameObject* AddScrollPanel(engine::GameObject* container, const char* name, engine::Vector2 position,
                                          engine::Vector2 size, engine::GameObject*& content) {
  engine::GameObject* panel = popup_layout::AddPanel(container, name, position, size);
  content = popup_layout::AddPanel(panel, "Content", {0, 0}, {size.x - 20, size.y});
  auto* rect = content->GetComponent<engine::ui::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.5f, 1};
  rect->pivot = {0.5f, 1};
  auto* scroll = panel->AddComponent<engine::ui::ScrollRect>();
  scroll->content = engine::Handle<engine::ui::RectTransform>(rect);
  scroll->horizontal = false;
  return panel;
}

// One cell per row under content, made by make(content, name, position), its button labels read
// and initialised with its row; nothing when the list already holds cells. The cells run down from
// the content's top; content grows to hold them all.
template <class Box, class Rows, class Make, class Name>
void BuildOnce(std::vector<Box*>& list, engine::GameObject* content, const Rows& rows, Make make, Name name) {
  if (!list.empty()) return;
  auto* area = content->GetComponent<engine::ui::RectTransform>();
  const float needed = static_cast<float>(rows.size()) * kBoxSpacing;
  if (area && area->sizeDelta.y < needed) area->sizeDelta.y = needed;
  float y = (area ? area->sizeDelta.y : needed) / 2 - kBoxSpacing / 2;
  for (const auto& row : rows) {
    Box* box = make(content, name(row), engine::Vector2{0, y});
    y -= kBoxSpacing;
    list.push_back(box);
    box->gameObject()->SetActive(true);
    popup_layout::RefreshLabels(box->gameObject());
    box->Init(row);
  }
}

// The stations tab: the given objects shown (its panel and currency displays) and one station cell
// per row, named "Box_" + its code name.
template <class Box, class Rows, class Make>
void ShowCookwareTab(std::initializer_list<engine::GameObject*> shown, std::vector<Box*>& list,
                     engine::GameObject* content, const Rows& rows, Make make) {
  for (engine::GameObject* object : shown) object->SetActive(true);
  BuildOnce(list, content, rows, make, [](const auto& row) { return "Box_" + row.CodeName; });
}

// The locked text shows while no special-decoration cell is active.
template <class Box>
void ShowLockedText(engine::GameObject* lockedText, const std::vector<Box*>& list) {
  if (!lockedText) return;
  lockedText->SetActive(true);
  for (const Box* box : list)
    if (box->IsActivated()) {
      lockedText->SetActive(false);
      return;
    }
}

// A tab button named "Category_" + name whose press runs the popup's OnSeletCategory(name); the
// tab joins the popup's _categoryDic.
template <class P>
void AddTab(engine::GameObject* root, engine::GameObject* container, P* popup, const std::string& name, float x) {
  const engine::Handle<engine::GameObject> owner(root);
  engine::ui::Button* button = popup_layout::AddButton(container, "Category_" + name, {x, 700}, name, [owner, name] {
    if (!owner) return;
    if (P* p = owner->GetComponent<P>()) p->OnSeletCategory(name);
  });
  button->gameObject()->AddComponent<engine::ui::Image>();
  popup->_categoryDic[name] = button->gameObject()->AddComponent<InformationCategory>();
}

// Deselects the previous tab, selects the one registered under category (none for another
// name) and hides every object given.
template <class P>
void SwitchTab(P& popup, std::string_view category, std::initializer_list<engine::GameObject*> hidden) {
  if (popup._selectedCategory) popup._selectedCategory->Deselected();
  const auto it = popup._categoryDic.find(category);
  popup._selectedCategory = it != popup._categoryDic.end() ? it->second : nullptr;
  if (popup._selectedCategory) popup._selectedCategory->Selected();
  popup._selected = std::string(category);
  for (engine::GameObject* go : hidden)
    if (go) go->SetActive(false);
}

}  // namespace management_tabs
