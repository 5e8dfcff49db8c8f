#include "core/FontManager.h"

#include <array>
#include <utility>

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "server/Setting.h"
#include "engine/text/CaseFolding.h"

namespace {

constexpr std::string_view kEnglish = "Font/Test/EN/Friend Info SDF";
constexpr std::string_view kEurope = "Font/Test/Europe/NotoSans-Bold SDF";

constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kFonts{{
    {"english", kEnglish},
    {"korean", "Font/Test/NanumGothicBold/NanumGothicBold SDF"},
    {"japanese", "Font/Test/JP/Corporate-Logo-Rounded-Bold-ver3 SDF"},
    {"chinesetraditional", "Font/Test/TW/jf-openhuninn SDF"},
    {"chinesesimplified", kEurope},
    {"french", kEurope},
    {"german", kEurope},
    {"spanish", kEurope},
    {"portuguese", kEurope},
    {"thai", "Font/Test/Thai/Garuda-Bold SDF"},
}};

}  // namespace

std::string_view FontManager::FontPath(std::string_view locale) {
  for (const auto& [language, path] : kFonts)
    if (language == locale) return path;
  return kEnglish;
}

void FontManager::ChangeLanguage(std::string_view locale) {
  engine::Debug::Log("!!! Language Change : " + std::string(locale));
  _language = std::string(locale);
  Setting::language = _language;
  engine::PlayerPrefs::SetString("language", engine::text::ToLowerAscii(locale));
  const std::string path(FontPath(locale));
  ResourceManager& res = Managers::Resource();
  _fontAsset = engine::ui::Fonts::Load(path);
  _base = _fontAsset ? _fontAsset->material : std::string();
  _outlineBrown = res.Load<engine::Material>(path + " Outline (Brown)");
  _outlineWhite = res.Load<engine::Material>(path + " Outline (White)");
  engine::Debug::Log("!!! Change Font");
}

void FontManager::WriteText(engine::ui::Text* tmp, const std::string& text) {
  if (!tmp) return;
  tmp->SetText(text);
  SetupFont(*tmp);
}

void FontManager::SetupFont(engine::ui::Text& tmp) {
  // The look is judged by the material the text has now; a text without a font keeps the name of
  // the material it was laid out with (giving it a font first would replace that name).
  const std::string material = tmp.material();
  if (_fontAsset) tmp.SetFont(_fontAsset);
  if (material.find("Brown") != std::string::npos) {
    if (_outlineBrown) tmp.SetMaterial(_outlineBrown->name);
  } else if (material.find("White") != std::string::npos) {
    if (_outlineWhite) tmp.SetMaterial(_outlineWhite->name);
  }
  tmp.RefreshFont();
}

void FontManager::SetupFont(const std::vector<engine::ui::Text*>& tmpList) {
  for (engine::ui::Text* t : tmpList)
    if (t) SetupFont(*t);
}

void FontManager::InitFontsInPopup(engine::Transform& popup, std::string_view childName) {
  engine::GameObject* child = popup.gameObject()->FindChild(childName);
  if (!child || !child->activeInHierarchy()) return;
  // Every active object at and below the child, and every active text at and below each of them:
  // a text is set up once per active object on its path from the child (the same result as once).
  std::vector<engine::GameObject*> objects{child};
  for (engine::GameObject* g : child->ActiveDescendants()) objects.push_back(g);
  for (engine::GameObject* g : objects)
    for (engine::ui::Text* t : g->GetComponentsInChildren<engine::ui::Text>()) SetupFont(*t);
}
