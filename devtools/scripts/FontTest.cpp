/*
 * Matches the language code exactly, case included, to choose a greeting and a font path, then
 * applies both to the label. An unknown code leaves the label untouched.
 */
#include "devtools/scripts/FontTest.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "devtools/DevServer.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

void FontTest::SetText(std::string language) {
  if (!devtools::IsDevServer()) return;
  engine::ui::Text* label = _tmp.Get();
  if (!label) return;
  const std::string* font = nullptr;
  const char* text = nullptr;
  if (language == "KR") font = &_fontKR, text = "안녕";
  else if (language == "EN") font = &_fontEN, text = "Hello";
  else if (language == "JP") font = &_fontJP, text = "こんにちは";
  else if (language == "CN") font = &_fontCN, text = "你好。";
  else if (language == "TW") font = &_fontTW, text = "你好。";
  else return;
  label->SetText(text);
  // If the font fails to load, the new text stays and the label keeps its present font.
  if (auto asset = engine::ui::Fonts::Load(*font)) label->SetFont(asset);
  if (_outline)
    if (const auto& outline = Managers::Font().OutlineBrown()) label->SetMaterial(outline->name);
}
