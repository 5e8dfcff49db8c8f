#pragma once
// The look of each token event: outline and shop panel colours (8-bit red, green, blue, alpha),
// the background pattern, the stall, the package panel and the token's inline sprite tag.
#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace token_theme {

struct Theme {
  const char* eventCode;
  std::array<int, 4> outline;
  std::array<int, 4> shopPanel;
  const char* pattern;
  const char* stall;
  const char* packageUI;
  const char* iconTag;
};

const std::vector<Theme>& Themes();
engine::Color ToColor(const std::array<int, 4>& rgba);

// The "Package" tab's page, made from the event package page template under parent, named
// "Panel_Package" (a plain panel when the template is missing), at position and scale.
engine::GameObject* MakePackagePage(engine::GameObject* parent, engine::Vector2 position, float scale = 1);

// Fills a popup's tables keyed by event code from the themes.
template <class P>
void Apply(P& popup) {
  for (const Theme& t : Themes()) {
    popup._eventColorDic[t.eventCode] = t.outline;
    if constexpr (requires { popup._eventShopPanelColor; }) popup._eventShopPanelColor[t.eventCode] = t.shopPanel;
    if constexpr (requires { popup._eventStalls; }) popup._eventStalls[t.eventCode] = t.stall;
    if constexpr (requires { popup._eventIconDic; }) popup._eventIconDic[t.eventCode] = t.iconTag;
    popup._eventPatterns[t.eventCode] = t.pattern;
    popup._eventPackageUI[t.eventCode] = t.packageUI;
  }
}

}  // namespace token_theme
