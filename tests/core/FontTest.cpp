// Fonts per language and the outline looks that follow a text's material name.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "core/FontController.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "server/Setting.h"

namespace {

using engine::ui::Text;
using testing_support::ScreenTest;

// The tests share this fixture for its shorthand to the font manager and for MakeText. The usual
// order is to choose the language first and then set up the texts, since SetupFont applies
// whatever font the manager holds at that moment.
class FontTest : public ScreenTest {
 protected:
  FontManager& fonts() { return Managers::Font(); }
  // The name doubles as the displayed string. The material has to be set before SetupFont runs,
  // because its name decides which outline the text gets. The text returned has no font yet, which
  // the popup test relies on when it checks HasFont.
  Text* MakeText(const char* name, engine::GameObject* parent, const char* material = "") {
    auto* go = engine::GameObject::Create(name, parent);
    auto* t = go->AddComponent<Text>(std::string(name));
    t->SetMaterial(material);
    return t;
  }
};

TEST_F(FontTest, FontsByLanguage) {
  struct Case {
    const char* locale;
    const char* font;
  };
  // "klingon" shows the fallback to the English font for an unknown language. "English" with a
  // capital matches no entry either and ends at the same fallback, so its row would look the same
  // if case were ignored.
  const Case cases[] = {
      {"english", "Font/Test/EN/Friend Info SDF"},
      {"English", "Font/Test/EN/Friend Info SDF"},  // compared exactly
      {"klingon", "Font/Test/EN/Friend Info SDF"},
      {"korean", "Font/Test/NanumGothicBold/NanumGothicBold SDF"},
      {"japanese", "Font/Test/JP/Corporate-Logo-Rounded-Bold-ver3 SDF"},
      {"chinesetraditional", "Font/Test/TW/jf-openhuninn SDF"},
      {"chinesesimplified", "Font/Test/Europe/NotoSans-Bold SDF"},
      {"german", "Font/Test/Europe/NotoSans-Bold SDF"},
      {"portuguese", "Font/Test/Europe/NotoSans-Bold SDF"},
      {"thai", "Font/Test/Thai/Garuda-Bold SDF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // One manager runs through the whole table, so each row also checks that the font of the row
    // before is replaced.
    fonts().ChangeLanguage(c.locale);
    ASSERT_NE(fonts().FontAsset(), nullptr);
    EXPECT_EQ(fonts().FontAsset()->path, c.font);
    ASSERT_NE(fonts().OutlineBrown(), nullptr);
    // Outline names are built from the font asset's name, not its path: for "thai" the expected
    // name is "Garuda-Bold SDF Outline (Brown)".
    EXPECT_EQ(fonts().OutlineBrown()->name, fonts().FontAsset()->name + " Outline (Brown)");
    EXPECT_EQ(fonts().OutlineWhite()->name, fonts().FontAsset()->name + " Outline (White)");
  }
}

TEST_F(FontTest, ChangeLanguageLogsAndStoresTheLowerCaseName) {
  fonts().ChangeLanguage("English");
  EXPECT_TRUE(LogContains("!!! Language Change : English"));
  EXPECT_TRUE(LogContains("!!! Change Font"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("language"), "english");
  // The stored preference is lower case while Language() returns the spelling that was passed in.
  EXPECT_EQ(fonts().Language(), "English");
  fonts().ChangeLanguage("japanese");
  EXPECT_EQ(Setting::language, "japanese");
}

TEST_F(FontTest, OutlinesFollowTheMaterialNameAcrossLanguages) {
  fonts().ChangeLanguage("english");
  auto* root = engine::GameObject::Create("Root");
  Text* brown = MakeText("Brown", root, "Title Outline Brown");
  Text* white = MakeText("White", root, "Label White");
  // This name holds "Outline" but no colour, while "Label White" has a colour and no "Outline".
  // The colour word is what selects an outline; without one the text gets the plain material of
  // the font.
  Text* plain = MakeText("Plain", root, "Something Outline");
  fonts().SetupFont(std::vector<Text*>{brown, white, plain});
  EXPECT_EQ(brown->font(), "Font/Test/EN/Friend Info SDF");
  EXPECT_EQ(brown->material(), "Friend Info SDF Outline (Brown)");
  EXPECT_EQ(white->material(), "Friend Info SDF Outline (White)");
  EXPECT_EQ(plain->material(), "Friend Info SDF Material");  // the font's own
  fonts().ChangeLanguage("japanese");
  // The first pass renamed the material to "Friend Info SDF Outline (Brown)". That name still
  // contains "Brown", so the look survives a second change of language.
  fonts().SetupFont(*brown);
  fonts().SetupFont(*brown);  // twice is the same as once
  fonts().SetupFont(*plain);
  EXPECT_EQ(brown->font(), "Font/Test/JP/Corporate-Logo-Rounded-Bold-ver3 SDF");
  EXPECT_EQ(brown->material(), "Corporate-Logo-Rounded-Bold-ver3 SDF Outline (Brown)");
  EXPECT_EQ(plain->material(), "Corporate-Logo-Rounded-Bold-ver3 SDF Material");
  // One refresh comes from the vector call and two from the single calls, so the repeated setup
  // still refreshes the text.
  EXPECT_EQ(brown->refreshCount(), 3);
}

TEST_F(FontTest, PopupsSetTheirActiveTextsBelowTheirContainer) {
  fonts().ChangeLanguage("thai");
  auto* popup = engine::GameObject::Create("Popup_Test");
  auto* container = engine::GameObject::Create("Container", popup);
  Text* shown = MakeText("Shown", container);
  auto* hiddenPanel = engine::GameObject::Create("Hidden", container);
  Text* hidden = MakeText("InHidden", hiddenPanel);
  hiddenPanel->SetActive(false);
  Text* outside = MakeText("Outside", popup);
  fonts().InitFontsInPopup(popup->transform(), "Container");
  EXPECT_EQ(shown->font(), "Font/Test/Thai/Garuda-Bold SDF");
  // The text itself was never switched off; its inactive parent is enough to leave it out.
  EXPECT_FALSE(hidden->HasFont());
  // This text is a sibling of the container, so the search does not reach it although it belongs
  // to the same popup.
  EXPECT_FALSE(outside->HasFont());
  EXPECT_GE(shown->refreshCount(), 1);

  // An inactive container sets nothing up; neither does a missing one.
  Text* later = MakeText("Later", container);
  container->SetActive(false);
  fonts().InitFontsInPopup(popup->transform(), "Container");
  fonts().InitFontsInPopup(popup->transform(), "LeftPanel");
  EXPECT_FALSE(later->HasFont());
}

TEST_F(FontTest, ComponentsSetTheirTextWhenTheyStart) {
  fonts().ChangeLanguage("korean");
  auto* a = engine::GameObject::Create("A");
  auto* ta = a->AddComponent<Text>("a");
  ta->SetMaterial("Big White");
  auto* fc = a->AddComponent<FontController>();
  // The flag must be set before the first frame, when the component starts and reads it.
  fc->_isAwake = true;
  auto* b = engine::GameObject::Create("B");
  auto* tb = b->AddComponent<Text>("b");
  b->AddComponent<SetupFont>();
  auto* c = engine::GameObject::Create("C");
  auto* tc = c->AddComponent<Text>("c");
  c->AddComponent<FontController>();  // _isAwake clear: left alone
  RunFrames(1);
  EXPECT_EQ(ta->material(), "NanumGothicBold SDF Outline (White)");
  // The component keeps the material name from before the setup, since the text's own material has
  // been replaced by then.
  EXPECT_EQ(fc->_material, "Big White");
  EXPECT_TRUE(LogContains("Outline White"));
  EXPECT_EQ(tb->font(), "Font/Test/NanumGothicBold/NanumGothicBold SDF");
  EXPECT_FALSE(tc->HasFont());
}

}  // namespace
