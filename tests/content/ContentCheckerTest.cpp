// The content check's parts, each shown a planted fault: the layout scan's names and places, the
// atlas and text files, the source scan's literals, and the touch check of a layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentFindings.h"
#include "content/LayoutScan.h"
#include "content/SourceScan.h"
#include "content/TouchReach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "support/EngineFixture.h"

namespace {

using content_check::NamedAt;

// Drops the places, so an expectation compares the names and their order alone; the places are
// checked one by one through where.
std::vector<std::string> Names(const std::vector<NamedAt>& list) {
  std::vector<std::string> out;
  for (const NamedAt& n : list) out.push_back(n.name);
  return out;
}

// One scene holds both the names that must be found and near misses that must not: a popup name of
// spaces, a _codeName on a component that shows no text, an object reference and a nested template
// entry.
TEST(LayoutScanTest, FindsPopupSpriteAndTextNamesWithTheirPlaces) {
  const char* scene = R"({"name": "S", "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "UI_Menu", "components": [
        {"type": "Image", "fields": {"sprite": "Btn_Menu"}},
        {"type": "UI_Button", "fields": {"_popupName": "Menu", "_target": {"ref": "Canvas/UI_Menu"}}}],
       "children": [
        {"name": "Txt_Name", "components": [{"type": "GetTextFromCodeName", "fields": {"_codeName": "Main_Btn_Menu"}}]},
        {"name": "Blank", "components": [{"type": "UI_Button", "fields": {"_popupName": "  "}}]}]},
      {"name": "Panel", "components": [{"type": "Switcher", "fields": {
        "_btnSprites": ["Btn_On", "Btn_Off"], "_look": {"fillSprite": "Fill"}, "_codeName": "not a text"}}]},
      {"template": "Prefabs/UI/Box", "position": [1, 2]}]}]})";
  content_check::LayoutNames names;
  std::string error;
  ASSERT_TRUE(content_check::ScanLayout(scene, "scenes/S.json", names, &error)) << error;
  EXPECT_EQ(Names(names.popups), (std::vector<std::string>{"Menu"})) << "a blank name opens nothing";
  // The size is asserted, not just expected, because the next line indexes the list and must not
  // run on an empty one.
  ASSERT_EQ(names.popups.size(), 1u);
  EXPECT_EQ(names.popups[0].where, "scenes/S.json: Canvas/UI_Menu UI_Button._popupName");
  // The order is that of the file, parents before their children. An array gives one name per
  // element, and a field inside a nested object such as _look counts as well.
  EXPECT_EQ(Names(names.sprites), (std::vector<std::string>{"Btn_Menu", "Btn_On", "Btn_Off", "Fill"}));
  // A place reads as file, object path, then component and field, with nested fields joined by
  // dots. The path is what tells apart two objects that use the same sprite.
  EXPECT_EQ(names.sprites[3].where, "scenes/S.json: Canvas/Panel Switcher._look.fillSprite");
  EXPECT_EQ(Names(names.texts), (std::vector<std::string>{"Main_Btn_Menu"})) << "only the label component's code";
  EXPECT_EQ(names.texts[0].where, "scenes/S.json: Canvas/UI_Menu/Txt_Name GetTextFromCodeName._codeName");

  // A template file is a single object without an "objects" list, so its components sit at the
  // root. This call also leaves out the error pointer, which is optional.
  content_check::LayoutNames fromTemplate;
  ASSERT_TRUE(content_check::ScanLayout(R"({"name": "Box", "components": [{"type": "Image", "fields": {"sprite": "Box_Frame"}}]})",
                                        "templates/Box.json", fromTemplate));
  EXPECT_EQ(Names(fromTemplate.sprites), (std::vector<std::string>{"Box_Frame"}));
  // The first text is valid JSON but has an array at its root, the second is cut off. Both must be
  // refused, so that a broken file is not taken for one without names.
  EXPECT_FALSE(content_check::ScanLayout("[1, 2]", "bad.json", fromTemplate, &error));
  EXPECT_FALSE(content_check::ScanLayout("{", "bad.json", fromTemplate, &error));
}

TEST(LayoutScanTest, AtlasesAndTextsAnswerByNameAndByAtlasPath) {
  content_check::Atlases atlases;
  // Atlas names contain slashes themselves. In "SpriteAtlas/UI/UI/Btn_Close" the atlas is
  // therefore everything before the last slash and the sprite is what follows it.
  ASSERT_TRUE(content_check::ReadAtlases(R"({"SpriteAtlas/UI/UI": ["Btn_Close"], "SpriteAtlas/Icon/Icon": ["Icon_Fish"]})", atlases));
  struct Case {
    const char* sprite;
    const char* atlas;
    bool found;
  };
  // An empty atlas means that any atlas may hold the sprite. A named atlas, given apart or as a
  // path before the sprite, must hold it itself: Btn_Close is in the UI atlas, so asking the Icon
  // atlas for it fails.
  const Case cases[] = {
      {"Btn_Close", "", true},
      {"Icon_Fish", "", true},
      {"Btn_Open", "", false},
      {"SpriteAtlas/UI/UI/Btn_Close", "", true},
      {"SpriteAtlas/Icon/Icon/Btn_Close", "", false},
      {"Btn_Close", "SpriteAtlas/UI/UI", true},
      {"Btn_Close", "SpriteAtlas/Icon/Icon", false},
      {"Btn_Close", "SpriteAtlas/None", false},
  };
  for (const Case& c : cases) EXPECT_EQ(content_check::HasSprite(atlases, c.sprite, c.atlas), c.found) << c.sprite << " " << c.atlas;
  std::map<std::string, std::string> texts;
  ASSERT_TRUE(content_check::ReadTexts(R"({"Shop": "Shop", "Buy": "Buy now"})", texts));
  EXPECT_EQ(texts.at("Buy"), "Buy now");
  EXPECT_FALSE(content_check::ReadTexts("[]", texts));
  std::vector<std::string> repeated;
  // The map has been through an earlier read that also gave Shop and Buy, yet only Shop is
  // expected here. A repeat is thus a code given twice within one text, not one met again in a
  // later read.
  ASSERT_TRUE(content_check::ReadTexts(R"({"Shop": "Shop", "Buy": "Buy", "Shop": "Store"})", texts, &repeated));
  EXPECT_EQ(repeated, std::vector<std::string>{"Shop"});
  EXPECT_EQ(texts.at("Shop"), "Store") << "the later text wins, as the game reads it";
}

TEST(SourceScanTest, ReadsTheLiteralsTheCodeAsksFor) {
  // The GetFiltered call runs over two lines, builds its path with a nested call and ends in a
  // lambda with a literal of its own. Taking the last literal of the call would give "Filter"
  // instead of the parent.
  const std::string pool = R"(
  Tip_Coin* PoolManager::GetTipCoin() { return GetObject(_tipCoinList, "GameObject/Object/Tip_Coin", "ObjectPool Parent"); }
  Furniture* PoolManager::GetFurniture(std::string_view name) {
    return GetFiltered(_furnitureList, "GameObject/Furniture/" + std::string(name),
                       "Furniture Parent", [name](const Furniture& f) { return f.Name == "Filter"; });
  }
  CharacterEmotion* PoolManager::GetEmotion() { return GetObject(_emotionList, "GameObject/Object/Emotion", "null"); }
)";
  // Each kind of call appears with a whole literal and, for most, also with a name put together at
  // run time. The latter cannot be checked against a file, so a prefix such as "Popup_" or "Icon_"
  // must not be reported as a name.
  const std::string code = R"(
  constexpr const char* kGuideName = "UI_Guide";
  void Open() {
    Managers::UI().ShowPopup("Shop");
    Managers::UI().ShowPopup("Mailbox", [] {});
    auto* p = Managers::UI().ShowPopup<Popup_X>("Typed");
    Managers::UI().GetPopup("Fetched", false);
    Managers::UI().ShowPopup("Popup_" + name);
    PopupFacility::RegisterFactory("Popup_Built", [] { return nullptr; });
    PopupFacility::RegisterFactory("Popup_" + shortName, [] { return nullptr; });
    label->SetText(TranslateHandler::ReadText("Button_OK"));
    TranslateHandler::ReadText("Title", ugui);
    TranslateHandler::ReadText("Icon_" + name);
    engine::GameObject::FindGlobal("Guest Parent");
    engine::GameObject::FindGlobal(kGuideName);
    engine::GameObject::FindGlobal(TutorialManager::kDragName);
    engine::GameObject::FindGlobal(parentName);
    engine::FindNamedInLoadedScenes("ShopMoneysPanel");
  }
)";
  content_check::SourceNames names;
  content_check::ScanSource(pool, "core/PoolManager.cpp", names);
  // Both scans write into the same names, so a scan adds to what is there and does not clear it.
  // The expectations below rely on that, since the pool parents come from the first text only.
  content_check::ScanSource(code, "shop/Open.cpp", names);
  EXPECT_EQ(Names(names.poolParents), (std::vector<std::string>{"ObjectPool Parent", "Furniture Parent"}))
      << "the parent before the filter; \"null\" is the scene root";
  EXPECT_EQ(Names(names.openedPopups), (std::vector<std::string>{"Shop", "Mailbox", "Typed", "Fetched"}));
  ASSERT_FALSE(names.openedPopups.empty());
  EXPECT_EQ(names.openedPopups[0].where, "shop/Open.cpp:4");
  // The "Popup_" prefix is taken off, so that a registered name has the same form as the names
  // passed to ShowPopup and the two lists can be compared.
  EXPECT_EQ(Names(names.registeredPopups), (std::vector<std::string>{"Built"}));
  EXPECT_EQ(Names(names.texts), (std::vector<std::string>{"Button_OK", "Title"})) << "only whole literals";
  EXPECT_EQ(Names(names.lookups), (std::vector<std::string>{"Guest Parent", "ShopMoneysPanel"}));
  // A constant is listed by its own name without the class in front, so TutorialManager::kDragName
  // becomes kDragName. A plain variable such as parentName goes to computedLookups instead.
  EXPECT_EQ(Names(names.lookupConstants), (std::vector<std::string>{"kGuideName", "kDragName"}));
  EXPECT_EQ(Names(names.computedLookups), (std::vector<std::string>{"parentName"}));
  // Only kGuideName is defined in the scanned text. kDragName is used there but not defined, so it
  // adds no value here.
  ASSERT_EQ(names.constants.size(), 1u);
  EXPECT_EQ(names.constants[0], (std::pair<std::string, std::string>{"kGuideName", "UI_Guide"}));
}

TEST(SourceScanTest, ReadsTheGameFolders) {
  content_check::SourceNames names;
  // The path is relative, so the result depends on the working directory. The assertion stops the
  // test there, before the empty lists could be misread as a fault of the scan.
  ASSERT_TRUE(content_check::ScanSources(".", names)) << "run from the source root";
  EXPECT_FALSE(names.registeredPopups.empty());
  EXPECT_FALSE(names.lookups.empty());
  content_check::SourceNames none;
  EXPECT_FALSE(content_check::ScanSources("/nonexistent", none));
}

// Gives each test a canvas that fills its parent and takes touches, and helpers that place objects
// on it by size and position. Sizes and positions are in canvas units, measured from the parent's
// anchor.
class TouchReachTest : public testing_support::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    canvas = engine::GameObject::Create("Canvas - Test");
    canvas->SetLayer(engine::ui::kUILayer);
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::GraphicRaycaster>();
    canvas->AddComponent<engine::ui::RectTransform>()->StretchToParent();
  }
  // Adds no graphic, so the object takes no touch itself until the caller adds an Image.
  engine::GameObject* Rect(const char* name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLayer(engine::ui::kUILayer);
    auto* rt = go->AddComponent<engine::ui::RectTransform>();
    rt->sizeDelta = size;
    rt->anchoredPosition = pos;
    return go;
  }
  // Each button is 100 by 100. With graphic false it has nothing for a touch to hit, which is the
  // fault planted by Btn_Bare.
  engine::ui::Button* Button(const char* name, engine::GameObject* parent, engine::Vector2 pos, bool graphic = true) {
    engine::GameObject* go = Rect(name, parent, {100, 100}, pos);
    if (graphic) go->AddComponent<engine::ui::Image>();
    return go->AddComponent<engine::ui::Button>();
  }
  // Shows only the first place of each finding; Add puts a place in with every new key, so front()
  // has one to return. The map sorts by kind and then name, so results come in name order, not in
  // the order the objects were made.
  std::vector<std::string> Found(const content_check::Findings& findings) {
    std::vector<std::string> out;
    for (const auto& [key, places] : findings.items()) out.push_back(key.name + ": " + places.front());
    return out;
  }
  engine::GameObject* canvas = nullptr;
};

TEST_F(TouchReachTest, EachShownButtonNeedsTheTouchAtItsCentre) {
  Button("Btn_Free", canvas, {-300, 0});
  Button("Btn_Covered", canvas, {0, 0});
  // Made after Btn_Covered under the same parent, so it is drawn above it. At 50 by 50 it leaves
  // the button's edges free and covers only the centre, which is enough for a finding.
  Rect("Img_Over", canvas, {50, 50}, {0, 0})->AddComponent<engine::ui::Image>();
  Button("Btn_Far", canvas, {900, 0});
  Button("Btn_Bare", canvas, {300, 0}, false);
  // Not shown, not interactable, or faded out: not checked.
  Button("Btn_Off", canvas, {0, 300})->gameObject()->SetActive(false);
  Button("Btn_Locked", canvas, {0, 300})->interactable = false;
  engine::GameObject* faded = Rect("Faded", canvas, {200, 200}, {0, 600});
  // The alpha is on the parent, so the check has to look up the hierarchy and not only at the
  // button.
  faded->AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
  Button("Btn_Faded", faded, {0, 0});
  // Alternatives on one rectangle: the popup's state shows one of them.
  Button("Btn_Buy", canvas, {-300, -300});
  // Lies exactly over Btn_Buy and would count as covering it if equal rectangles were not
  // excepted. Neither button may appear in the findings.
  Button("Btn_Owned", canvas, {-300, -300});
  // A cell outside its scroll view comes in by scrolling; one inside it must be free.
  engine::GameObject* view = Rect("List", canvas, {400, 200}, {0, -600});
  auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
  engine::GameObject* content = Rect("Content", view, {400, 1000}, {0, 0});
  scroll->content = engine::Handle<engine::ui::RectTransform>(content->GetComponent<engine::ui::RectTransform>());
  Button("Cell_In", content, {0, 0});
  // The view is 200 high, so it reaches 100 above and below its middle. This cell is 400 below
  // that and is left out, while Cell_In sits in the middle and is checked.
  Button("Cell_Out", content, {0, -400});
  Rect("Tab_Over", canvas, {80, 80}, {0, -600})->AddComponent<engine::ui::Image>();
  // Another layout on top is not this layout's fault.
  engine::GameObject* other = engine::GameObject::Create("Canvas - Other");
  other->SetLayer(engine::ui::kUILayer);
  // The higher order puts this canvas above the tested one, and its Backdrop covers all the
  // buttons. If it counted, Btn_Free would be reported too.
  other->AddComponent<engine::ui::Canvas>()->sortingOrder = 10;
  other->AddComponent<engine::ui::GraphicRaycaster>();
  other->AddComponent<engine::ui::RectTransform>()->StretchToParent();
  Rect("Backdrop", other, {2000, 4000}, {0, 0})->AddComponent<engine::ui::Image>();
  RunFrames(1);

  content_check::Findings findings;
  content_check::CheckTouchReach(*canvas, "test", findings);
  EXPECT_EQ(Found(findings), (std::vector<std::string>{
                                 "Canvas - Test/Btn_Bare: test: no graphic takes a touch at its centre",
                                 "Canvas - Test/Btn_Covered: test: Canvas - Test/Img_Over lies over its centre",
                                 "Canvas - Test/Btn_Far: test: its centre is off the screen",
                                 "Canvas - Test/List/Content/Cell_In: test: Canvas - Test/Tab_Over lies over its centre",
                             }));
  // A child graphic of the button leads to the button.
  content_check::Findings clear;
  // Passing this object to the check instead of the canvas limits it to the one button below, so
  // the faults planted above do not come up again.
  engine::GameObject* lone = Rect("Lone", canvas, {10, 10}, {-400, 800});
  Button("Btn_WithIcon", lone, {0, 0});
  // The icon is drawn above its parent and takes the touch at the centre. It must not count as a
  // cover, because the touch passes up to the button that owns it.
  Rect("Icon", lone->FindChild("Btn_WithIcon"), {40, 40}, {0, 0})->AddComponent<engine::ui::Image>();
  RunFrames(1);
  content_check::CheckTouchReach(*lone, "lone", clear);
  EXPECT_TRUE(clear.empty()) << clear.DescribeAll();
}

TEST(FindingsTest, OneFindingPerKindAndNameWithEveryPlaceOnce) {
  content_check::Findings findings;
  // Six calls give five different places, as "a" comes twice. Three are shown, so the line ends in
  // "and 2 more".
  for (const char* where : {"a", "b", "a", "c", "d", "e"}) findings.Add(content_check::kSprite, "Btn_Base", where);
  findings.Add(content_check::kText, "Btn_Base", "f");
  EXPECT_EQ(findings.size(), 2u);
  EXPECT_TRUE(findings.Has(content_check::kSprite, "Btn_Base"));
  EXPECT_FALSE(findings.Has(content_check::kPopup, "Btn_Base"));
  // The filter keeps the text finding of the same name out. Each line is indented by two spaces
  // and ends with a line break.
  EXPECT_EQ(findings.DescribeAll(content_check::kSprite), "  sprite \"Btn_Base\": a; b; c (and 2 more)\n");
}

}  // namespace
