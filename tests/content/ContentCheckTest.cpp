// The content check: every scene and template of content/, every popup the game registers and the
// names the game's code asks for, checked for dangling names and unreachable buttons:
//   popup   a popup name a scene, a template or the code names that no popup registers (unless it
//           is one of the stand-ins below, which README's "Not built yet" names too);
//   text    a text code a scene's label, a shown popup or the code reads that has no English text
//           (or the empty code, which a label without a code never reads);
//   sprite  a sprite name a scene, a template, a shown image or a sprite look-up gives that no atlas
//           of manifests/atlases.json holds;
//   lookup  a scene object the code looks up by name that its scene lacks;
//   touch   a shown button of a popup or a screen whose centre a touch does not reach.
// The check prints every finding. Findings that other work fixes are listed below as known, each
// with its reason; a known finding that is no longer found fails too, so the list only shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "content/ContentFindings.h"
#include "content/FreeRoad.h"
#include <fmt/format.h>
#include "content/LayoutScan.h"
#include "content/SourceScan.h"
#include "content/TouchReach.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/PoolManager.h"
#include "restaurant/guests/EnemyController.h"
#include "restaurant/guests/EnemyHPBar.h"
#include "restaurant/guests/FillCircle.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "world/grid/Btn_FloorArea.h"
#include "world/ui/UI_CharacterStateSpeech.h"
#include "world/ui/UI_GuestLevel.h"
#include "world/ui/UI_GuestSpeech.h"
#include "core/hud/UI_Pass.h"
#include "core/hud/buttons/LevelGatedButton.h"
#include "events/pass/PassEventEntries.h"
#include "housing/popups/Popup_Housing.h"
#include "missions/TutorialManager.h"
#include "missions/steps/LessonLevels.h"
#include "restaurant/stations/panels/UI_CookwareShop.h"
#include "shop/banner/Box_CustomizeBanner.h"
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "shop/furnituredraw/ShopGachaController.h"
#include "state/records/Json_Client_Player.h"
#include "world/characters/Partner.h"
#include "world/grid/GridManager.h"
#include "world/npc/NPC.h"
#include "events/AttendEventManager.h"
#include "server/EventLogic.h"
#include "server/ServerTime.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "state/MoneyType.h"
#include "data/ModelCatalog.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "housing/ResidentManager.h"
#include "server/OxtelService.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;
using content_check::Findings;
using content_check::NamedAt;

// ---- the lists

// Popups named but not built yet: stand-ins that README's "Not built yet" names (in quotes).
const char* const kNotBuiltPopups[] = {
    "EventRelease", "IAPBuff", "InsideHousing", "Map", "Menu",
};

// The title first: the fixture has loaded it.
const std::vector<std::string> kAllScenes = {"Title",       "Main",          "OtherPlayer", "OtherPlayerHouse",
                                             "OtherResidentHouse", "PlayerHouse", "ResidentHouse", "Travel"};

// Scene objects the code looks up by name (FindGlobal and the look-ups built on it), with the
// scenes the looking code runs in. Every literal name and constant the code passes to a look-up
// must be here or among the transient objects below: the check reads them from the sources.
struct SceneLookup {
  const char* name;
  std::vector<std::string> scenes;
  const char* by;
};
const std::vector<SceneLookup> kSceneLookups = {
    {"Touch Block", kAllScenes, "GameManager::SetIsTouchBlock"},
    {"UI_GameMessage", {"Main", "PlayerHouse"}, "GameManager::SendMessage (the toast line)"},
    {"SceneController", {"Main", "PlayerHouse"}, "Popup_Housing"},
    {"HousingController", {"Main", "PlayerHouse"}, "Popup_Housing, HousingTutorialHandler, FurnitureBoxView"},
    {"TitleController", {"Title"}, "TranslateHandler::TranslateLanguage"},
    {"Guest Parent", {"Main"}, "TongsBalloon"},
    {"UI_FocusGradation", {"Main"}, "House_Broken"},
    {"OutDoor_01", {"Main"}, "HouseController::BlockHouseFloor (kBlockArea)"},
    {"Level_01", {"Main"}, "PlacementGuide"},
    {"UI_TouchGuide", {"Main"}, "TutorialManager (kTouchGuideName)"},
    {"UI_TutorialGuideText", {"Main"}, "TutorialManager (kGuideTextName)"},
    {"UI_DragGuide", {"Main"}, "TutorialManager (kDragGuideName)"},
    {"Canvas - Dialog Panel", {"Main", "Travel"}, "DialogManager (kCanvasName)"},
    {"UI_PlacementArea", {"Main"}, "GridController, MainSceneGridController, PoolManager"},
    {"Canvas - World (Layer : GameObject)", {"Main"}, "CameraController (kWorldCanvasName)"},
    {"UI_UrgentMessage", {"Main"}, "UrgentManager (kBannerName)"},
    {"Canvas - Cursor", {"Main"}, "EffectManager::CreateUIParticle (the UI effects' canvas)"},
    {"Character Parent", {"ResidentHouse"}, "ResidentHouseController::BuildHouse"},
    // PoolManager's parents (GetObject and GetFiltered).
    {"Furniture Parent", {"Main", "PlayerHouse"}, "PoolManager: furniture"},
    {"UI_GuestSpeech", {"Main"}, "PoolManager: residents' talk bubbles"},
    {"Purchaser Parent", {"Main"}, "PoolManager: guests, celebrities, trouble-makers, police, tip collector"},
    {"Resident Parent", {"Main"}, "PoolManager: residents"},
    {"Salesman Parent", {"Main"}, "PoolManager: salesmen"},
    {"Fairy Parent", {"Main"}, "PoolManager: fairies"},
    {"ObjectPool Parent", {"Main"}, "PoolManager: tip coins and pouches"},
    {"UI_GuestLevel", {"Main"}, "PoolManager: guest level badges"},
    {"UI_MoneyText", {"Main"}, "PoolManager: floating money texts"},
    {"UI_WaitingFoodCircle", {"Main"}, "PoolManager: waiting circles"},
    {"UI_EnemyHPBar", {"Main"}, "PoolManager: trouble-makers' bars"},
    {"UI_CharacterStateSpeechParent", {"Main"}, "PoolManager: state bubbles"},
    {"BusCountText Parent", {"Main"}, "PoolManager::GetCountText"},
    {"UI_Inventory", {"Main"}, "PoolManager: food items"},
    // The stations FoodMarketPathController finds by name (kCookwareWaypoints in MovePath.h).
    {"Cauldron Mission", {"Main"}, "FoodMarketPathController"},
    {"FishGrill Mission", {"Main"}, "FoodMarketPathController"},
    {"BrickOven Mission", {"Main"}, "FoodMarketPathController"},
    {"Kalguksu Mission", {"Main"}, "FoodMarketPathController"},
    {"Millstone Mission", {"Main"}, "FoodMarketPathController"},
    {"Mortar Mission", {"Main"}, "FoodMarketPathController"},
    {"Griddle Mission", {"Main"}, "FoodMarketPathController"},
};

// Objects the code looks up that no scene holds: made when missing, or there only while a popup or
// a tool shows them (the look-up is a test whether they are open).
const std::pair<const char*, const char*> kTransientLookups[] = {
    {"Effect Parent", "EffectManager makes it when missing"},
    {"UIEffect Parent", "EffectManager makes it when missing"},
    {"Canvas - LoadingUI(Clone)", "SceneManagerEx instantiates it when missing"},
    {"Canvas - Transition(Clone)", "UIManager::EnsureTransitionExists instantiates it when missing"},
    {"Popup_Profile", "a popup: switched off when open"},
    {"Popup_Campfire", "a popup: the owner its furniture list looks for when the list is made"},
    {"Popup_IntuitiveHousing", "a popup: the owner its furniture list looks for when the list is made"},
    {"Popup_ProfileImage", "a popup: the owner its frame and picture lists look for"},
    {"ShopMoneysPanel", "a shop panel, refreshed when open"},
    {"ShopRoulletPanel", "a shop panel, refreshed when open"},
    {"LevelPassPanel", "a buy screen, refreshed when open"},
    {"PreviewFurnitureController", "the shop's preview, refreshed when open"},
    {"ShopGachaController", "the set popup's draw machine, told when open"},
    {"Tap_Friend", "the library's friend tab, its total refreshed after a friend's reward when open"},
    {"UI Camera", "the cheat that hides the UI"},
    {"Hide UI (TEST)", "the cheat that hides the UI"},
};

// Look-ups whose name the code computes, by file and expression.
const std::pair<const char*, const char*> kComputedLookups[] = {
    {"core/PoolManager.cpp parentName", "PoolManager::FindParent: the pool parents above"},
    {"restaurant/paths/FoodMarketPathController.cpp name", "the stations of kCookwareWaypoints above"},
    {"server/IAPManager.cpp objectName", "SendIfOpen: buy screens, told when open"},
};

// Findings of today's content that other work fixes, each with its reason. Empty this list as
// they are fixed: a known finding that is no longer found fails the check.
struct KnownFinding {
  const char* kind;
  const char* name;
  const char* reason;
};
const std::vector<KnownFinding> kKnownFindings = {
    {content_check::kTouch, "Canvas - HUD Panels/UI_GoldAD",
     "slid out to the left of the screen until its wait ends, as at every start; goldad.txt presses it slid in"},
};

// ---- the fixture

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

// An object named name in the scene, active or not.
engine::GameObject* FindInScene(engine::Scene& scene, const std::string& name) {
  std::vector<engine::GameObject*> stack;
  for (const auto& root : scene.roots()) stack.push_back(root.get());
  while (!stack.empty()) {
    engine::GameObject* g = stack.back();
    stack.pop_back();
    if (g->IsDestroyRequested()) continue;
    if (g->name() == name) return g;
    for (std::size_t i = 0; i < g->childCount(); ++i) stack.push_back(g->child(i));
  }
  return nullptr;
}

class ContentCheckTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // What the title's start logged before the tables were bound.
    titleLines = engine::Debug::Lines();
    DataManager& data = Managers::Data();
    data.SetupPath();
    for (const auto& table : ModelCatalog::Tables()) {
      auto text = engine::Engine::Get().resources.LoadText("tables/" + std::string(table.key) + ".json");
      ASSERT_TRUE(text && table.bind(data, *text)) << table.key;
      data.*table.flag = true;
    }
    data.FirstDumpLoad();
    // The sprite atlases, as the boot's loading step reads them.
    Managers::Resource().Load();
    RunFor(2);
    std::vector<std::string> repeated;
    ASSERT_TRUE(content_check::ReadTexts(ReadFile("content/locale/English.json"), english, &repeated));
    ASSERT_FALSE(english.empty());
    EXPECT_TRUE(repeated.empty()) << "text codes written twice in English.json: " << testing::PrintToString(repeated);
    OxtelService::codeDict = english;
    ASSERT_TRUE(content_check::ReadAtlases(ReadFile("content/manifests/atlases.json"), atlases));
  }

  // The texts and sprites the game asked for in the lines logged, the popups it could not open.
  void ReadLog(const std::vector<engine::LogLine>& lines, const std::string& where) {
    static const std::string kTextMiss = " is not found";
    static const std::string kPopupMiss = " is not found popup name.";
    static const std::string kSpriteMiss = "ResourceManager is Not Found Sprite : ";
    for (const engine::LogLine& line : lines) {
      const std::string& t = line.text;
      if (t.size() > kPopupMiss.size() && t.ends_with(kPopupMiss)) {
        std::string name = t.substr(0, t.size() - kPopupMiss.size());
        if (name.rfind("Popup_", 0) == 0) name = name.substr(6);
        if (!PopupFacility::Exists("Popup_" + name)) CheckPopupName({name, where + " (opened by name)"});
      } else if (t.ends_with(kTextMiss)) {
        const std::string code = t.substr(0, t.size() - kTextMiss.size());
        // A label that looks up the text of no code wants no code at all.
        if (code.find_first_not_of(' ') == std::string::npos)
          findings.Add(content_check::kText, "", where + ": the text of an empty code");
        else if (!english.count(code))
          findings.Add(content_check::kText, code, where);
      } else if (t.rfind(kSpriteMiss, 0) == 0) {
        findings.Add(content_check::kSprite, t.substr(kSpriteMiss.size()), where + " (looked up by the code)");
      }
    }
  }

  // The sprites of the shown images below root.
  void CheckImages(engine::GameObject& root, const std::string& where) {
    for (engine::ui::Image* image : root.GetComponentsInChildren<engine::ui::Image>()) {
      if (!image->HasSprite() || content_check::HasSprite(atlases, image->sprite, image->atlas)) continue;
      findings.Add(content_check::kSprite, image->sprite, where + ": " + image->gameObject()->Path());
    }
  }

  static bool IsNotBuilt(const std::string& name) {
    return std::find(std::begin(kNotBuiltPopups), std::end(kNotBuiltPopups), name) != std::end(kNotBuiltPopups);
  }

  void CheckPopupName(const NamedAt& named) {
    if (PopupFacility::Exists("Popup_" + named.name)) return;
    if (IsNotBuilt(named.name)) {
      namedStandIns.insert(named.name);
      return;
    }
    findings.Add(content_check::kPopup, named.name, named.where);
  }

  // One scene or template file's names.
  void CheckLayoutText(const std::string& text, const std::string& label) {
    content_check::LayoutNames names;
    std::string error;
    ASSERT_TRUE(content_check::ScanLayout(text, label, names, &error)) << label << ": " << error;
    for (const NamedAt& p : names.popups) CheckPopupName(p);
    for (const NamedAt& s : names.sprites)
      if (!content_check::HasSprite(atlases, s.name)) findings.Add(content_check::kSprite, s.name, s.where);
    for (const NamedAt& t : names.texts)
      if (!english.count(t.name)) findings.Add(content_check::kText, t.name, t.where);
  }

  // The scene files and templates, read as files.
  void CheckLayoutFiles() {
    for (const char* folder : {"content/scenes", "content/templates"}) {
      const std::vector<fs::path> files = FilesBelow(folder);
      ASSERT_FALSE(files.empty()) << folder;
      for (const fs::path& file : files) {
        CheckLayoutText(ReadFile(file), fs::relative(file, "content").string());
        CheckShadowed(fs::relative(file, "content").string());
      }
    }
  }

  // An object tree's names and component types, children in order.
  static std::string Shape(const engine::GameObject& go) {
    std::string shape = go.name() + "[";
    for (const auto& c : go.components()) {
      const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find(std::type_index(typeid(*c)));
      shape += (entry ? entry->name : engine::ComponentRegistry::TypeName(typeid(*c))) + ",";
    }
    shape += "](";
    for (std::size_t i = 0; i < go.childCount(); ++i) shape += Shape(*go.child(i)) + ",";
    return shape + ")";
  }

  // A template file is read: the template the game builds under its path is the file's tree (a
  // factory registered under the path that makes a tree of its own leaves the file unread).
  void CheckShadowed(const std::string& file, std::optional<std::string> text = std::nullopt) {
    const std::string prefix = "templates/", suffix = ".json";
    if (!file.starts_with(prefix) || !file.ends_with(suffix)) return;
    const std::string path = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
    const auto asset = engine::Engine::Get().templates.Load(path);
    if (!asset) return;
    const auto built = asset->Build();
    const auto layout = engine::scenefile::BuildObject(text ? *text : ReadFile(fs::path("content") / file), file);
    if (built && layout && Shape(*built) != Shape(*layout))
      findings.Add(content_check::kShadowed, path, file + ": a code factory builds this template instead");
  }

  // The objects the code looks up in the scene that it lacks.
  void CheckLookupsIn(engine::Scene& scene, const std::vector<SceneLookup>& lookups) {
    for (const SceneLookup& lookup : lookups)
      if (std::find(lookup.scenes.begin(), lookup.scenes.end(), scene.name()) != lookup.scenes.end() &&
          !FindInScene(scene, lookup.name))
        findings.Add(content_check::kLookup, scene.name() + ": " + lookup.name, std::string("looked up by ") + lookup.by);
  }

  // The names the code gives.
  void CheckSourceNames() {
    ASSERT_TRUE(content_check::ScanSources(".", source)) << "the game's sources are read from the source root";
    for (const NamedAt& p : source.openedPopups) CheckPopupName(p);
    for (const NamedAt& t : source.texts)
      if (!english.count(t.name)) findings.Add(content_check::kText, t.name, t.where);
  }

  // Every scene as the game loads it: its logged asks, its images, its screens' buttons, the objects
  // the code looks up in it.
  void CheckScenes() {
    for (const std::string& scene : kAllScenes) {
      const std::string where = "scene " + scene;
      std::vector<engine::LogLine> lines;
      if (scene == "Title") {
        lines = titleLines;
      } else {
        // The resident houses open with a resident chosen, as their entrances do.
        if (scene.find("ResidentHouse") != std::string::npos) Managers::Resident().SelectedResidentName = "Resident_001";
        engine::Debug::ClearLines();
        ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene(scene)) << scene;
        RunFrames(60);
        lines = engine::Debug::Lines();
      }
      engine::Scene* active = engine::Engine::Get().scenes.ActiveScene();
      ASSERT_TRUE(active && active->name() == scene) << scene;
      ReadLog(lines, where);
      // A popup the scene opens as it starts hides the main-screen controls: close it first.
      Managers::UI().ForcedHideAllPopup();
      RunFrames(PopupFacility::kHideFrames + 2);
      for (const auto& root : active->roots()) {
        if (root->name() == PopupFacility::kPopupCanvasName || !root->activeInHierarchy()) continue;
        CheckImages(*root, where);
        if (root->GetComponent<engine::ui::Canvas>()) content_check::CheckTouchReach(*root, where, findings);
      }
      CheckLookupsIn(*active, kSceneLookups);
    }
  }

  // Every registered popup, shown in the town as its opener shows it (before its Init).
  void CheckPopups() {
    std::set<std::string> popups;
    for (const NamedAt& r : source.registeredPopups) popups.insert(r.name);
    for (const fs::path& file : FilesBelow("content/templates/Prefabs/UI/Popup"))
      if (file.parent_path().filename() == "Popup" && file.stem().string().rfind("Popup_", 0) == 0)
        popups.insert(file.stem().string().substr(6));
    ASSERT_FALSE(popups.empty());
    engine::Debug::ClearLines();
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(30);
    // The full-moon popup closes itself outside its event: the shipped attendance event runs.
    EventData fullmoon;
    fullmoon.payload = AttendEventManager::kFullmoonCode;
    const engine::DateTime now = ServerTime::Now();
    fullmoon.start_at = now.AddDays(-1).ToUnixSeconds();
    fullmoon.end_at = now.AddDays(1).ToUnixSeconds();
    EventLogic::EventList = std::vector<EventData>{fullmoon};
    Managers::AttendEvent().Init();
    for (const std::string& name : popups) {
      ASSERT_TRUE(PopupFacility::Exists("Popup_" + name)) << name;
      Managers::UI().ForcedHideAllPopup();
      RunFrames(PopupFacility::kHideFrames + 2);
      engine::Debug::ClearLines();
      Managers::UI().ShowPopup(name);
      RunFrames(PopupFacility::kShowFrames + UIManager::kShowCallbackFrames + 4);
      const std::string where = "Popup_" + name;
      ReadLog(engine::Debug::Lines(), where);
      engine::GameObject* popup = Managers::UI().Popups().Instance(where);
      if (!popup || !popup->activeInHierarchy()) {
        findings.Add(content_check::kPopup, name, where + ": registered, but it does not show");
        continue;
      }
      CheckImages(*popup, where);
      content_check::CheckTouchReach(*popup, where, findings);
    }
    Managers::UI().ForcedHideAllPopup();
    RunFrames(PopupFacility::kHideFrames + 2);
  }

  // Every name the code passes to a look-up is listed above.
  void CheckLookupLists(const content_check::SourceNames& source, std::vector<std::string>& unlisted) {
    std::set<std::string> listed;
    for (const SceneLookup& l : kSceneLookups) listed.insert(l.name);
    for (const auto& [name, why] : kTransientLookups) listed.insert(name);
    std::vector<NamedAt> names = source.lookups;
    names.insert(names.end(), source.poolParents.begin(), source.poolParents.end());
    for (const NamedAt& constant : source.lookupConstants) {
      std::set<std::string> values;
      for (const auto& [name, value] : source.constants)
        if (name == constant.name) values.insert(value);
      if (values.size() != 1) {
        unlisted.push_back(constant.where + ": the constant " + constant.name + " has no single text value");
        continue;
      }
      names.push_back({*values.begin(), constant.where});
    }
    for (const NamedAt& n : names)
      if (!listed.count(n.name)) unlisted.push_back(n.where + ": \"" + n.name + "\"");
    for (const NamedAt& c : source.computedLookups) {
      const std::string key = c.where.substr(0, c.where.rfind(':')) + " " + c.name;
      if (std::none_of(std::begin(kComputedLookups), std::end(kComputedLookups),
                       [&](const auto& k) { return key == k.first; }))
        unlisted.push_back(c.where + ": FindGlobal(" + c.name + ")");
    }
  }

  std::vector<engine::LogLine> titleLines;
  std::map<std::string, std::string> english;
  content_check::Atlases atlases;
  content_check::SourceNames source;
  Findings findings;
  std::set<std::string> namedStandIns;
};

TEST_F(ContentCheckTest, EachKindOfFindingIsFound) {
  // A scene file with a popup, a sprite and a text code nothing has; a stand-in is no finding.
  CheckLayoutText(R"({"name": "Planted", "objects": [{"name": "Canvas", "children": [
      {"name": "Btn_A", "components": [{"type": "Image", "fields": {"sprite": "No_Such_Sprite"}},
                                       {"type": "UI_Button", "fields": {"_popupName": "Nowhere"}}]},
      {"name": "Btn_B", "components": [{"type": "Image", "fields": {"sprite": "Btn_Close"}},
                                       {"type": "UI_Button", "fields": {"_popupName": "Menu"}}]},
      {"name": "Txt", "components": [{"type": "GetTextFromCodeName", "fields": {"_codeName": "No_Such_Code"}}]},
      {"name": "Txt_Known", "components": [{"type": "GetTextFromCodeName", "fields": {"_codeName": "Loading"}}]}]}]})",
                  "scenes/Planted.json");
  // What the game asks for while it runs.
  engine::Debug::ClearLines();
  TranslateHandler::ReadText("No_Such_Code_2");
  TranslateHandler::ReadText("Loading");
  Managers::UI().ShowPopup("Nowhere_2");
  Managers::Resource().GetSprite(AtlasType::Icon, "Nothing");
  ReadLog(engine::Debug::Lines(), "planted");
  engine::GameObject* image = engine::GameObject::Create("Img_Planted");
  image->AddComponent<engine::ui::Image>()->sprite = "No_Such_Sprite_2";
  CheckImages(*image, "planted");
  // A layout file under a factory's path.
  const std::string plantedFile = R"({"name": "Planted", "components": [{"type": "Image"}]})";
  engine::Engine::Get().templates.Register("Prefabs/Planted", [] { return engine::GameObject::CreateDetached("Planted"); });
  CheckShadowed("templates/Prefabs/Planted.json", plantedFile);
  engine::Engine::Get().templates.Register("Prefabs/PlantedAndRead", [plantedFile] {
    return engine::scenefile::BuildObject(plantedFile, "templates/Prefabs/PlantedAndRead.json");
  });
  CheckShadowed("templates/Prefabs/PlantedAndRead.json", plantedFile);
  // An object the code looks up that the scene lacks.
  engine::Scene* title = engine::Engine::Get().scenes.ActiveScene();
  ASSERT_TRUE(title && title->name() == "Title");
  CheckLookupsIn(*title, {{"No Such Object", {"Title"}, "a test"},
                          {"TitleController", {"Title"}, "a test"},
                          {"Elsewhere Object", {"Main"}, "a test"}});
  std::vector<std::string> found;
  for (const auto& [key, places] : findings.items()) found.push_back(key.kind + " " + key.name);
  EXPECT_EQ(found, (std::vector<std::string>{"lookup Title: No Such Object", "popup Nowhere", "popup Nowhere_2", "shadowed Prefabs/Planted",
                                             "sprite Icon_Nothing", "sprite No_Such_Sprite", "sprite No_Such_Sprite_2",
                                             "text No_Such_Code", "text No_Such_Code_2"}));
  EXPECT_EQ(findings.items().begin()->second.front(), "looked up by a test");
  EXPECT_EQ(namedStandIns, (std::set<std::string>{"Menu"}));

  // A look-up the lists do not hold, by literal, by constant and by expression.
  content_check::SourceNames planted;
  content_check::ScanSource(R"(
    constexpr const char* kPlantedName = "Planted Object";
    void F() {
      engine::GameObject::FindGlobal("Unlisted Object");
      engine::GameObject::FindGlobal("Touch Block");
      engine::GameObject::FindGlobal(kPlantedName);
      engine::GameObject::FindGlobal(kUndefinedName);
      engine::GameObject::FindGlobal(someName);
    })",
                            "world/Planted.cpp", planted);
  std::vector<std::string> unlisted;
  CheckLookupLists(planted, unlisted);
  EXPECT_EQ(unlisted, (std::vector<std::string>{
                          "world/Planted.cpp:7: the constant kUndefinedName has no single text value",
                          "world/Planted.cpp:4: \"Unlisted Object\"",
                          "world/Planted.cpp:6: \"Planted Object\"",
                          "world/Planted.cpp:8: FindGlobal(someName)",
                      }));
}

TEST_F(ContentCheckTest, TheShippedContentHasNoDanglingNamesAndEveryShownButtonTakesATouch) {
  CheckLayoutFiles();
  CheckSourceNames();
  CheckScenes();
  CheckPopups();
  EventLogic::EventList.reset();
  if (HasFatalFailure()) return;

  // The lists stay true: every look-up of the code is listed, every stand-in is named by README's
  // "Not built yet", named somewhere, and not registered.
  std::vector<std::string> unlisted;
  CheckLookupLists(source, unlisted);
  EXPECT_TRUE(unlisted.empty()) << "look-ups the lists of this test do not hold (add each to kSceneLookups, "
                                   "kTransientLookups or kComputedLookups):\n  "
                                << testing::PrintToString(unlisted);
  const std::string readme = ReadFile("README.md");
  const std::size_t notBuilt = readme.find("## Not built yet");
  ASSERT_NE(notBuilt, std::string::npos);
  const std::string notBuiltText = readme.substr(notBuilt, readme.find("\n## ", notBuilt + 1) - notBuilt);
  for (const char* name : kNotBuiltPopups) {
    EXPECT_NE(notBuiltText.find(std::string("\"") + name + "\""), std::string::npos)
        << "the stand-in \"" << name << "\" is not named in README's \"Not built yet\"";
    EXPECT_FALSE(PopupFacility::Exists(std::string("Popup_") + name)) << "\"" << name << "\" is built: drop its stand-in";
    EXPECT_TRUE(namedStandIns.count(name)) << "nothing names the stand-in \"" << name << "\": drop it";
  }

  // Every finding is known, every known finding still found.
  std::string unknown, gone;
  for (const auto& [key, places] : findings.items())
    if (std::none_of(std::begin(kKnownFindings), std::end(kKnownFindings),
                     [&](const KnownFinding& k) { return key.kind == k.kind && key.name == k.name; }))
      unknown += "  " + Findings::Describe(key, places) + "\n";
  for (const KnownFinding& k : kKnownFindings)
    if (!findings.Has(k.kind, k.name)) gone += std::string("  ") + k.kind + " \"" + k.name + "\"\n";
  EXPECT_TRUE(unknown.empty()) << "findings:\n" << unknown;
  EXPECT_TRUE(gone.empty()) << "known findings no longer found (remove them from kKnownFindings):\n" << gone;
}

// ---- the road of a player who pays nothing

TEST_F(ContentCheckTest, EveryLevelUpMissionCanBeMetByAPlayerWhoPaysNothing) {
  DataManager& data = Managers::Data();
  content_check::FreeRoad road = content_check::FreeRoadOf(data);
  road.residentsLevel = lesson_levels::kLandAndResidents;
  // The lands a free player clears: those the expansion prices at nothing outside a lesson.
  Json_Client_Player* player = data.PlayerData();
  ASSERT_NE(player, nullptr);
  for (player->MainExpansionCount = 1; Managers::Grid().AreaPrice() == 0 && road.freeLands < 10; ++player->MainExpansionCount)
    ++road.freeLands;
  // The first resident plot is the land lesson's; every later one costs diamonds.
  road.freePlots = 1;
  ASSERT_EQ(road.freeLands, 1);
  ASSERT_GT(road.ownableFurniture, 0);
  const std::vector<std::string> unmet = content_check::UnmetLevelUpMissions(data.Model_LevelUpMissionList, road);
  EXPECT_TRUE(unmet.empty()) << "level-up missions a player who pays nothing cannot meet:\n  " << testing::PrintToString(unmet);

  // Each rule finds what it is for.
  struct Planted {
    int32_t level;
    const char* missions;
    const char* targets;
    const char* finding;  // the start of the one finding, or empty for none
  };
  const Planted planted[] = {
      {4, "SellFood/Cookware_Mortar_Level", "60/3", "level 4: Cookware_Mortar_Level 3: opening it and the stations before it takes 12 RecipePiece_03"},
      {8, "Cookware_Mortar_Level", "6", ""},
      {3, "Cookware_BrickOven_Level", "3", ""},  // its three RecipePiece_02 come from attendance and missions
      {5, "Resident_Invite", "1", "level 5: Resident_Invite 1: the lesson's invitation counts nothing"},
      {6, "Expansion", "2", "level 6: Expansion 2: 1 land(s) open for free below level 6"},
      {5, "Expansion", "1", "level 5: Expansion 1: 0 land(s) open for free below level 5"},
      {7, "Resident_Live", "2", "level 7: Resident_Live 2: 1 resident(s)"},
      {5, "Resident_Talk", "1", "level 5: Resident_Talk 1: residents come with the land lesson at level 5"},
      {6, "Resident_Gift/Resident_Talk", "1/1", ""},
      {4, "Owned_Furniture", "999", "level 4: Owned_Furniture 999: the shop sells"},
      {4, "Deploy_Furniture", "99999", "level 4: Deploy_Furniture 99999: the furniture a free player can place"},
      {4, "Catching_Dragons", "1", "level 4: Catching_Dragons 1: no rule"},
  };
  for (const Planted& p : planted) {
    SCOPED_TRACE(p.missions);
    Json_Model_LevelUpMission row;
    row.TargetLv = p.level;
    row.MissionName = p.missions;
    row.SuccessCount = p.targets;
    const std::vector<std::string> found = content_check::UnmetLevelUpMissions({row}, road);
    if (std::string(p.finding).empty()) {
      EXPECT_TRUE(found.empty()) << testing::PrintToString(found);
    } else {
      ASSERT_EQ(found.size(), 1u) << testing::PrintToString(found);
      EXPECT_TRUE(found[0].starts_with(p.finding)) << found[0];
    }
  }
}

TEST_F(ContentCheckTest, EveryHostAndButtonOfALessonsScreenOpensAtTheLessonsLevel) {
  // The buttons the code opens at a level of their own.
  EXPECT_EQ(UI_CelebRecruit::kLevel, lesson_levels::kCelebrity) << "the celebrity-recruit button";
  EXPECT_EQ(UI_WaitingResident::kLevel, lesson_levels::kLandAndResidents) << "the waiting-resident button";
  EXPECT_EQ(HousingCategory::kResidentTabLevel, lesson_levels::kLandAndResidents) << "the housing popup's resident-plot tab";
  EXPECT_EQ(UI_Pass::kMinLevel, lesson_levels::kSeasonPass) << "the pass button";
  EXPECT_EQ(Partner::kVisitLevel, lesson_levels::kVisit) << "the partner's visit";
  EXPECT_EQ(Box_MergeEventList{}._levelCondition, lesson_levels::kCafe) << "the pass list's cafe event boards";

  // The hosts and banners of the scenes that open at a level, by the screen they open.
  struct Door {
    const char* type;
    int shopType;  // a banner's destination; -1 for a host
    std::optional<int32_t> level;  // the lesson's; none for a screen no lesson opens (the door's own level)
  };
  const std::vector<Door> doors = {
      {"NPC_DessertCafe", -1, lesson_levels::kCafe},   {"NPC_Delivery", -1, lesson_levels::kDelivery},
      {"Box_CustomizeBanner", 7, lesson_levels::kCafe},  // an event board of the cafe
      {"NPC_Halloween", -1, std::nullopt},              // the Halloween event's door game
      {"Box_CustomizeBanner", 0, std::nullopt},         // the shop's costume tab
      {"Box_CustomizeBanner", 1, std::nullopt},         // the shop's special packages
  };
  std::vector<std::string> wrong;
  for (const std::string& sceneName : kAllScenes) {
    if (sceneName == "Title") continue;
    if (sceneName.find("ResidentHouse") != std::string::npos) Managers::Resident().SelectedResidentName = "Resident_001";
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene(sceneName)) << sceneName;
    RunFrames(2);
    engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene();
    ASSERT_TRUE(scene);
    for (const auto& root : scene->roots()) {
      auto check = [&](const engine::Component& door, int shopType, int32_t level) {
        if (level <= 1) return;
        const std::string type = engine::ComponentRegistry::TypeName(typeid(door));
        const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find(std::type_index(typeid(door)));
        const std::string name = entry ? entry->name : type;
        const auto listed = std::find_if(doors.begin(), doors.end(), [&](const Door& d) { return name == d.type && d.shopType == shopType; });
        const std::string where = sceneName + ": " + door.gameObject()->Path();
        if (listed == doors.end()) {
          wrong.push_back(fmt::format("{} ({}) opens at level {}, and no lesson or screen is known for it", where, name, level));
        } else if (listed->level && *listed->level != level) {
          wrong.push_back(fmt::format("{} ({}) opens at level {}, its lesson at level {}", where, name, level, *listed->level));
        }
      };
      for (NPC* host : root->GetComponentsInChildren<NPC>(true)) check(*host, -1, host->_reqLevel);
      for (Box_CustomizeBanner* banner : root->GetComponentsInChildren<Box_CustomizeBanner>(true))
        check(*banner, banner->_shopType, banner->_lvCondition);
    }
  }
  EXPECT_TRUE(wrong.empty()) << "doors whose opening level is not their lesson's:\n  " << testing::PrintToString(wrong);
}

namespace {

// The furniture of a set a draw hands out, as a lesson draws it.
std::vector<std::shared_ptr<Json_Model_Furniture>> LessonDraw(const std::string& slotCode) {
  int32_t set = -1;
  for (const auto& slot : Managers::Data().Model_ShopFurnitureSlotList)
    if (slot.CodeName == slotCode) set = slot.Set_Kind;
  std::vector<std::shared_ptr<Json_Model_Furniture>> drawn;
  TutorialManager& tutorial = Managers::Tutorial();
  const bool wasTutorial = tutorial.IsTutorial;
  tutorial.IsTutorial = true;
  for (const auto& row : Managers::Data().Model_FurnitureList)
    if (row && row->Set_Kind == set && !ShopGachaController::IsCannotBeIncluded(*row)) drawn.push_back(row);
  tutorial.IsTutorial = wasTutorial;
  return drawn;
}

// Whether the furniture can be placed: its template and its footprint are there.
bool Placeable(const Json_Model_Furniture& row) {
  const std::string group(PoolManager::Prefix(row.CodeName));
  return engine::Engine::Get().templates.Load("Prefabs/GameObject/Furniture/" + group + "/" + row.CodeName) &&
         Managers::Pool().GetFitSizeData(row.CodeName);
}

}  // namespace

TEST_F(ContentCheckTest, EveryLessonThatDrawsFurnitureGetsFurnitureThatServesIt) {
  // The resident-house lesson draws the set "Pang_Thumbnail_01" to furnish Resident_002's house:
  // every piece it can draw is one her house lists, and it can draw each of them.
  const auto house = engine::Engine::Get().templates.Load("Prefabs/ResidentHouse/ResidentHouse_002");
  ASSERT_TRUE(house);
  const auto built = house->Build();
  engine::Transform* found = built ? built->transform().Find("Furniture") : nullptr;
  engine::GameObject* pieces = found ? found->gameObject() : nullptr;
  ASSERT_TRUE(pieces);
  std::set<std::string> wanted;
  for (std::size_t i = 0; i < pieces->childCount(); ++i) {
    auto row = DataFinder::Furniture().FindServerFurnitureBy(pieces->child(i)->name());
    if (row && row->Category != 1) wanted.insert(row->CodeName);  // landmarks stand outside the house's mission
  }
  ASSERT_FALSE(wanted.empty());
  std::set<std::string> drawn;
  for (const auto& row : LessonDraw("Pang_Thumbnail_01")) drawn.insert(row->CodeName);
  EXPECT_EQ(drawn, wanted) << "the house lesson's draw against the pieces of her house";

  // The opening lesson draws the set "Normal_Thumbnail_01" to place a piece in the town: every
  // piece it can draw is floor furniture that can be placed (no resident plot before the residents).
  const auto opening = LessonDraw("Normal_Thumbnail_01");
  ASSERT_FALSE(opening.empty());
  for (const auto& row : opening) {
    EXPECT_TRUE(row->Category >= 2 && row->Category <= 4) << row->CodeName << " of category " << row->Category;
    EXPECT_TRUE(Placeable(*row)) << row->CodeName;
  }
}

TEST_F(ContentCheckTest, EveryFurnitureTheShopSellsOrDrawsForCoinsOrFishCoinsCanBePlaced) {
  std::set<int32_t> sets;
  for (const auto& slot : Managers::Data().Model_ShopFurnitureSlotList) sets.insert(slot.Set_Kind);
  std::vector<std::string> unplaceable;
  for (const auto& row : Managers::Data().Model_FurnitureList) {
    // Floor and wall furniture; houses, landmarks, tiles, wallpapers and plots have their own ways.
    if (!row || !sets.count(row->Set_Kind) || row->Category < 2 || row->Category > 5) continue;
    const bool sold = row->ShopType == 0 && (row->Money == static_cast<int>(MoneyType::Coin) || row->Money == static_cast<int>(MoneyType::FishCoin));
    if ((sold || !ShopGachaController::IsCannotBeIncluded(*row)) && !Placeable(*row)) unplaceable.push_back(row->CodeName);
  }
  EXPECT_TRUE(unplaceable.empty()) << "furniture a player buys or draws that cannot be placed (no template or footprint):\n  "
                                   << testing::PrintToString(unplaceable);
}

TEST_F(ContentCheckTest, AtTheTownsStartNoMainScreenControlLiesOverAHost) {
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
  RunFrames(60);
  Managers::UI().ForcedHideAllPopup();
  RunFrames(PopupFacility::kHideFrames + 2);
  // The controls that show only at times show as well: the quick upgrade, once an upgrade is affordable.
  UI_CookwareShop* quickUpgrade = Managers::UI().CookwareShop.Get();
  ASSERT_NE(quickUpgrade, nullptr);
  quickUpgrade->ForcedEnable();
  RunFrames(2);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene();
  ASSERT_TRUE(scene);
  std::vector<std::string> covered;
  int seen = 0;
  for (const auto& root : scene->roots())
    for (NPC* host : root->GetComponentsInChildren<NPC>(false)) {
      const auto* collider = host->gameObject()->GetComponent<engine::BoxCollider2D>();
      if (!collider) continue;
      const engine::Vector2 c = collider->WorldCenter();
      const engine::Vector3 p = camera->WorldToScreenPoint({c.x, c.y, 0});
      if (p.x < 0 || p.y < 0 || p.x > engine::Screen::width() || p.y > engine::Screen::height()) continue;
      ++seen;
      if (engine::GameObject* over = engine::ui::EventSystem::TopmostAt({p.x, p.y}))
        covered.push_back(host->gameObject()->name() + " under " + over->Path());
    }
  EXPECT_GT(seen, 3) << "the hosts the town's start shows";
  EXPECT_TRUE(covered.empty()) << testing::PrintToString(covered);
}

// The pooled widgets the town's own code takes (the bag's food item has no taker).
TEST_F(ContentCheckTest, EveryPooledScreenWidgetOfTheTownLiesOnACanvasAScreenShows) {
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
  RunFrames(30);
  PoolManager& pool = Managers::Pool();
  const struct {
    const char* kind;
    std::function<engine::Component*()> take;
  } widgets[] = {
      {"the trouble-maker's hit-point bar", [&] { return static_cast<engine::Component*>(pool.GetEnemyHPBar()); }},
      {"the resident's talk bubble", [&] { return static_cast<engine::Component*>(pool.GetGuestSpeech()); }},
      {"the resident's level badge", [&] { return static_cast<engine::Component*>(pool.GetGuestLevel()); }},
      {"the floating money text", [&] { return static_cast<engine::Component*>(pool.GetMoneyTextUI()); }},
      {"the eating ring", [&] { return static_cast<engine::Component*>(pool.GetWaitingFoodCircle()); }},
      {"the seat hint", [&] { return static_cast<engine::Component*>(pool.GetCharacterStateSpeech()); }},
      {"the bus count label", [&] { return static_cast<engine::Component*>(pool.GetCountText()); }},
      {"the placement area button", [&] { return static_cast<engine::Component*>(pool.GetPlacementAreaButton()); }},
  };
  for (const auto& widget : widgets) {
    engine::Component* taken = widget.take();
    ASSERT_NE(taken, nullptr) << widget.kind;
    engine::ui::Canvas* canvas = taken->gameObject()->GetComponentInParent<engine::ui::Canvas>();
    EXPECT_TRUE(canvas && canvas->rootCanvas()) << widget.kind << " (" << taken->gameObject()->Path()
                                                << ") lies on no canvas: no screen shows it";
  }
}

TEST_F(ContentCheckTest, EveryLineTheCharacterTablesNameHasItsText) {
  const DataManager& data = Managers::Data();
  std::vector<std::pair<std::string, std::string>> lines;  // code, where
  for (const auto& row : data.Model_CharGreetingtList) {
    lines.emplace_back(row.Char_Hello01, "CharGreeting " + row.Char + " hello");
    lines.emplace_back(row.Char_Bye01, "CharGreeting " + row.Char + " bye");
  }
  for (const auto& row : data.Model_CharTalkList) lines.emplace_back(row.Talk, "CharTalk " + row.Char);
  for (const auto& row : data.Model_CharLevelUpList) lines.emplace_back(row.Char_Levelup, "CharLevelup " + row.Char);
  for (const auto& row : data.Model_CharGiftGetList) lines.emplace_back(row.Char_Gift, "CharGiftGet " + row.Char);
  ASSERT_FALSE(lines.empty());
  std::vector<std::string> missing;
  for (const auto& [code, where] : lines)
    if (!code.empty() && !english.count(code)) missing.push_back(where + ": " + code);
  EXPECT_TRUE(missing.empty()) << "lines a character says that have no English text:\n  " << testing::PrintToString(missing);
}

}  // namespace
