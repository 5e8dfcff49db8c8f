/*
 * Holds the fixed table of event looks and the helpers that turn it into things on screen. Popups
 * copy the rows into their own maps through Apply, ToColor converts the stored colours, and
 * MakePackagePage builds the page from a template or, failing that, from a plain panel.
 */
#include "events/popups/token/TokenEventTheme.h"

#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace token_theme {

const std::vector<Theme>& Themes() {
  // Built once, on the first call, so references to it stay valid. Values follow the field order
  // of Theme, where pattern, stall and packageUI are all plain strings: a swapped pair would still
  // compile.
  static const std::vector<Theme> themes = {
      {"Event_Hopi", {255, 170, 60, 255}, {255, 236, 200, 255}, "TokenEvent_Pattern_Hopi", "TokenEvent_Stall_Hopi",
       "TokenEvent_Package_Hopi", "<sprite name=Event_Hopi>"},
      {"Event_Circus", {220, 60, 80, 255}, {255, 220, 225, 255}, "TokenEvent_Pattern_Circus", "TokenEvent_Stall_Circus",
       "TokenEvent_Package_Circus", "<sprite name=Event_Circus>"},
      {"Event_Halloween25", {120, 60, 160, 255}, {235, 215, 250, 255}, "TokenEvent_Pattern_Halloween25",
       "TokenEvent_Stall_Halloween25", "TokenEvent_Package_Halloween25", "<sprite name=Event_Halloween25>"},
  };
  return themes;
}

engine::Color ToColor(const std::array<int, 4>& rgba) {
  // The float divisor matters: 60 becomes about 0.235, where integer division would give 0 for
  // everything below 255.
  return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

engine::GameObject* MakePackagePage(engine::GameObject* parent, engine::Vector2 position, float scale) {
  constexpr const char* kPagePath = "Prefabs/UI/Popup/TokenEvent/Panel_TokenEventPackage";
  engine::GameObject* page = nullptr;
  if (engine::Engine::Get().templates.Exists(kPagePath)) page = engine::Instantiate(kPagePath, parent);
  // Also taken when the template exists but yields no object. Scale applies only to the template
  // page.
  if (!page) {
    page = popup_layout::AddPanel(parent, "Panel_Package", position, {860, 620});
    page->AddComponent<engine::ui::Image>();
    return page;
  }
  page->SetName("Panel_Package");
  if (auto* rt = page->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = position;
  page->transform().SetLocalScale({scale, scale, 1});
  return page;
}

}  // namespace token_theme
