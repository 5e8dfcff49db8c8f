/*
 * Gives a text the current language's font when its object starts. FontController picks the
 * outline itself and acts only with _isAwake set, while SetupFont hands its text to the font
 * manager.
 */
#include "core/FontController.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

void FontController::Start() {
  if (!_isAwake) return;
  if (!_tmp) _tmp = engine::Handle<engine::ui::Text>(gameObject()->GetComponent<engine::ui::Text>());
  engine::ui::Text* text = _tmp.Get();
  if (!text) return;
  FontManager& fonts = Managers::Font();
  // Read before SetFont, which would replace the material name that the outline choice below
  // depends on.
  _material = text->material();
  if (fonts.FontAsset()) text->SetFont(fonts.FontAsset());
  if (_material.find("Brown") != std::string::npos) {
    engine::Debug::Log("Outline Brown");
    if (fonts.OutlineBrown()) text->SetMaterial(fonts.OutlineBrown()->name);
  } else if (_material.find("White") != std::string::npos) {
    engine::Debug::Log("Outline White");
    if (fonts.OutlineWhite()) text->SetMaterial(fonts.OutlineWhite()->name);
  }
  text->RefreshFont();
}

void SetupFont::Start() {
  if (auto* text = gameObject()->GetComponent<engine::ui::Text>()) Managers::Font().SetupFont(*text);
}
