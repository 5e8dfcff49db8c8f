// The language switch and the text binders that follow it.
#include <gtest/gtest.h>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/widgets/GetSpriteFromCodeName.h"
#include "core/widgets/GetTextFromCodeName.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "server/OxtelService.h"
#include "server/Setting.h"
#include "server/TitleController.h"
#include "support/RecordFixture.h"
#include "state/records/Json_Client_Player.h"

namespace {

using testing_support::RecordTest;

// Exercises a language change from its two entries, the option or name given to TranslateHandler
// and the saved code applied by SetupLanguage, and then the text and sprite binders. One switch
// writes to several places that spell the language differently: the player's record,
// Setting::language, the font manager and the preferences. What follows the write depends on
// CurrentSceneType, so tests that need a scene other than the title set it before switching. The
// text binders are checked through their labels, against the small code dictionary that SetUp puts
// in place.
class LanguageSwitchTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    OxtelService::codeDict = {{"Hello", "Hello there"}, {"Shop_Title", "Shop"}};
  }
  // Looks the object up by name on each call and keeps no pointer, so it must exist with its
  // TitleController component whenever a test asks.
  TitleController* title() { return engine::GameObject::FindGlobal("TitleController")->GetComponent<TitleController>(); }
};

TEST_F(LanguageSwitchTest, SwitchingInTheTitleSavesTheChoiceAndRebootsTheTitle) {
  int reads = 0;
  Managers::Observer().eReadText.Add(this, [&] { ++reads; });
  const int boots = title()->BootCalls();
  TranslateHandler::Change_Translate(5);
  // Option 5 is German: the record and Setting keep the capital, while the font manager and the
  // preferences hold the lower-case form.
  EXPECT_EQ(data().PlayerData()->Language, "German");
  EXPECT_EQ(Setting::language, "German");
  EXPECT_EQ(Managers::Font().Language(), "german");
  EXPECT_EQ(engine::PlayerPrefs::GetString("titleLanguage"), "german");
  EXPECT_EQ(engine::PlayerPrefs::GetString("language"), "german");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ChangeLocale"), 1);
  EXPECT_TRUE(Managers::Instance()->ChangeLanguage);
  EXPECT_EQ(title()->BootCalls(), boots + 1);
  EXPECT_EQ(title()->TitleLogoCalls(), 1);
  EXPECT_TRUE(files().Exists(DumpFile("Player")));
  EXPECT_EQ(reads, 1);
  EXPECT_TRUE(LogContains("Get Locale Code : German"));

  // An option outside the ten switches nothing but still makes every text read again.
  TranslateHandler::Change_Translate(12);
  EXPECT_EQ(data().PlayerData()->Language, "German");
  EXPECT_EQ(reads, 2);
}

// The saved code Unknown makes the device language win over the requested one: Japanese is asked
// for, the device says Italian, so Setting becomes Italian and the title preference italian. The
// player's code and the fonts end as EN and english instead.
TEST_F(LanguageSwitchTest, UnknownFollowsTheDeviceAndOtherScenesOnlySave) {
  data().PlayerData()->Language = "Unknown";
  engine::platform::DeviceInfo::Facts().systemLanguage = "Italian";
  Managers::Scene().CurrentSceneType = SceneType::PlayerHouse;
  const int boots = title()->BootCalls();
  TranslateHandler::TranslateLanguage("Japanese");
  EXPECT_EQ(data().PlayerData()->Language, "EN");
  EXPECT_EQ(Managers::Font().Language(), "english");
  EXPECT_EQ(Setting::language, "Italian");
  EXPECT_EQ(engine::PlayerPrefs::GetString("titleLanguage"), "italian");
  EXPECT_EQ(title()->BootCalls(), boots);
  // Outside the town and the title: no upload, no new texts, no urgent notice.
  EXPECT_FALSE(LogContains("[DumpSave] Start CompareSave"));
  EXPECT_FALSE(LogContains("[Notice] Urgent Notice Language"));
}

TEST_F(LanguageSwitchTest, SetupLanguageAppliesTheSavedCodeAgain) {
  struct Case {
    const char* saved;
    const char* systemLanguage;
    const char* language;  // Setting::language afterwards
    const char* code;      // the player's code afterwards
  };
  // The first two cases give a device language that differs from the expected one, which shows
  // that a known saved code wins over the device; only Unknown takes French from it. TW also shows
  // that code and language name may differ.
  for (const Case& c : {Case{"TW", "German", "ChineseTraditional", "TW"}, Case{"Thai", "German", "Thai", "Thai"},
                        Case{"Unknown", "French", "French", "French"}}) {
    SCOPED_TRACE(c.saved);
    // Set back before each case, so the value checked is the one this SetupLanguage call wrote and
    // not that of the pass before.
    Setting::language = "English";
    data().PlayerData()->Language = c.saved;
    engine::platform::DeviceInfo::Facts().systemLanguage = c.systemLanguage;
    data().SetupLanguage();
    EXPECT_EQ(Setting::language, c.language);
    EXPECT_EQ(data().PlayerData()->Language, c.code);
  }
  // Any other code switches nothing.
  engine::Debug::ClearLines();
  data().PlayerData()->Language = "Klingon";
  data().SetupLanguage();
  // Means something only because the log was cleared after the loop, whose switches may have
  // written this line.
  EXPECT_FALSE(LogContains("Translate Change"));
  EXPECT_EQ(data().PlayerData()->Language, "Klingon");
}

TEST_F(LanguageSwitchTest, InTheTownTheSwitchUploadsAndReturnsToTheTitle) {
  Managers::Scene().CurrentSceneType = SceneType::Main;
  const int boots = title()->BootCalls();
  TranslateHandler::Change_Translate(2);
  EXPECT_EQ(data().PlayerData()->Language, "JP");
  EXPECT_EQ(Setting::language, "Japanese");
  EXPECT_TRUE(LogContains("[DumpSave] Start CompareSave"));
  EXPECT_TRUE(LogContains("[Notice] Urgent Notice Language : Japanese"));
  EXPECT_EQ(title()->BootCalls(), boots);  // the title boots again only after the way back to it
}

TEST_F(LanguageSwitchTest, TextBindersReadTheirCodeAndFollowTheLanguage) {
  auto* go = engine::GameObject::Create("Hello");
  auto* label = go->AddComponent<engine::ui::Text>();
  auto* binder = go->AddComponent<GetTextFromCodeName>();
  // GameObjectName is a special code: the binder replaces it with the name of its object, so here
  // it becomes Hello and the dictionary gives Hello there.
  binder->_codeName = "GameObjectName";
  binder->ReadText();
  EXPECT_EQ(label->text(), "Hello there");
  EXPECT_EQ(binder->_codeName, "Hello");
  EXPECT_EQ(go->tag(), "LocalizationText");

  // Codes with blanks read once as they are, then without them from the start on.
  auto* spaced = engine::GameObject::Create("Spaced");
  auto* spacedLabel = spaced->AddComponent<engine::ui::Text>();
  // Built apart from the object so that its code is set before AddComponent, where the first read
  // happens; the raw pointer stays usable for setup, while ownership passes to the object through
  // the new unique_ptr.
  auto* spacedBinder = std::make_unique<GetTextFromCodeName>().release();
  spacedBinder->_codeName = "Shop _Title";
  spaced->AddComponent(std::unique_ptr<engine::Component>(spacedBinder));
  EXPECT_EQ(spacedLabel->text(), "Shop _Title");
  RunFrames(1);
  EXPECT_EQ(spacedLabel->text(), "Shop");

  OxtelService::codeDict["Shop_Title"] = "Laden";
  TranslateHandler::Change_Translate(5);
  EXPECT_EQ(spacedLabel->text(), "Laden");

  // A binder that does not read at once shows nothing until something asks it.
  auto* lazy = engine::GameObject::Create("Lazy");
  auto* lazyLabel = lazy->AddComponent<engine::ui::Text>();
  auto* lazyBinder = std::make_unique<GetTextFromCodeName>().release();
  lazyBinder->_isAwake = false;
  lazyBinder->_codeName = "Shop_Title";
  lazy->AddComponent(std::unique_ptr<engine::Component>(lazyBinder));
  RunFrames(1);
  EXPECT_EQ(lazyLabel->text(), "");
}

TEST_F(LanguageSwitchTest, SpriteBinders) {
  RunFor(1.2);  // the staged atlas load is not needed: the binder asks the resource loader directly
  auto* hidden = engine::GameObject::Create("Rock");
  // The layer is set before GetSprite, which makes a renderer on this layer fully transparent.
  hidden->SetLayer(GetSpriteFromCodeName::kHiddenObstacleLayer);
  auto* renderer = hidden->AddComponent<engine::SpriteRenderer>();
  auto* binder = hidden->AddComponent<GetSpriteFromCodeName>();
  binder->_codeName = "Rock_01";
  binder->GetSprite();
  EXPECT_EQ(renderer->color, engine::Color(0, 0, 0, 0));

  auto* both = engine::GameObject::Create("Both");
  auto* both_renderer = both->AddComponent<engine::SpriteRenderer>();
  auto* image = both->AddComponent<engine::ui::Image>();
  auto* b = both->AddComponent<GetSpriteFromCodeName>();
  // With _image set, GetSprite leaves the SpriteRenderer of the same object without a sprite.
  b->_image = engine::Handle<engine::ui::Image>(image);
  b->_codeName = "Sofa_01";
  b->GetSprite();
  EXPECT_EQ(both_renderer->sprite, nullptr);
}

}  // namespace
