#pragma once
// The sub-tab strip of a shop panel: one "Btn_<name>" button per tab, 300 apart and centred on
// the strip, labelled with the text code labelPrefix + name, carrying a ShopCategory with the
// sub-tab sprites; with noticeDots each has a hidden red dot "NoticeDot". A press calls the
// owner's operation with the tab's name.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "shop/popup/ShopCategory.h"

namespace shop_tabs {

// One sub-tab at x on the strip.
ShopCategory* AddSubTab(engine::GameObject* strip, const std::string& name, float x, std::string labelCode,
                        bool noticeDot, std::function<void()> onPress);

// The strip's tabs, each put into tabs under its name; select runs on owner's component T.
template <class T, class Map>
void AddSubTabs(engine::GameObject* strip, std::initializer_list<const char*> names, std::string_view labelPrefix,
                bool noticeDots, engine::GameObject* owner, void (T::*select)(const std::string&), Map& tabs) {
  const engine::Handle<engine::GameObject> handle(owner);
  float x = -150.0f * static_cast<float>(names.size() - 1);
  for (const char* name : names) {
    const std::string tab(name);
    tabs[tab] = AddSubTab(strip, tab, x, std::string(labelPrefix) + tab, noticeDots, [handle, select, tab] {
      if (handle)
        if (T* panel = handle->GetComponent<T>()) (panel->*select)(tab);
    });
    x += 300;
  }
}

}  // namespace shop_tabs
