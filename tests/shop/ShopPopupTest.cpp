// The shop popup: its default tab, the tab table (pattern, currency strip, one panel per tab made
// once and its first call repeated), the same tab twice, blank and unknown names, the red dots,
// the two closes with their side effects and the tutorial gates, and the invitation into the shop.
#include "support/RecordFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "shop/SalesmanManager.h"
#include "shop/popup/Popup_GoToShop.h"
#include "shop/popup/Popup_Shop.h"
#include "shop/popup/ShopCategory.h"
#include "shop/popup/ShopPanel.h"
#include "shop/salesman/SalesmanType.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopCustomizeSlot.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

using testing_support::RecordTest;

// A panel that counts its first calls, standing in for a tab's own panel type.
class ProbePanel : public ShopPanel {
 public:
  void Init() { ++inits; }
  void SelectCategory(std::string name) { selected.push_back(std::move(name)); }
  void Refresh_ADCount() { ++refreshes; }
  void CheckEnable() { ++refreshes; }
  int inits = 0;
  // Shared by Refresh_ADCount and CheckEnable, so the daily reset test can read one counter
  // whichever of the two a panel receives.
  int refreshes = 0;
  std::vector<std::string> selected;
};

class ShopPopupTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    // The shop calls its panels by operation name, so each name has to be bound to the probe's
    // method before a tab is selected.
    engine::ComponentRegistry::RegisterOperation<ProbePanel>("Init", &ProbePanel::Init);
    engine::ComponentRegistry::RegisterOperation<ProbePanel>("SelectCategory", &ProbePanel::SelectCategory);
    engine::ComponentRegistry::RegisterOperation<ProbePanel>("Refresh_ADCount", &ProbePanel::Refresh_ADCount);
    engine::ComponentRegistry::RegisterOperation<ProbePanel>("CheckEnable", &ProbePanel::CheckEnable);
    // Panel types plug in by a factory under the tab's template path, which wins over the file.
    for (const char* path : {"Prefabs/UI/Popup/Shop/Panels/Roullet Panel", "Prefabs/UI/Popup/Shop/Panels/Moneys Panel"})
      engine::Engine::Get().templates.Register(path, [] {
        // Each call builds a new probe with counters at 0, which lets a test tell a fresh panel
        // from a reused one. Just the Roullet and Currency tabs get probes, so a cast to
        // ProbePanel makes sense for these two alone.
        auto go = engine::GameObject::CreateDetached("Probe");
        go->AddComponent<ProbePanel>();
        return go;
      });
  }
  void TearDown() override {
    Managers::Tutorial().IsTutorial = false;
    RecordTest::TearDown();
  }
  Popup_Shop* Open() {
    Popup_Shop* shop = Managers::UI().ShowPopup<Popup_Shop>("Shop");
    RunFrames(1);  // the popup's start selects the default tab
    return shop;
  }
  // Looks at the object's own active flag, not at its parents, and treats a null object as hidden.
  static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
};

// The free daily package's row (the defaults hold one).
std::shared_ptr<Json_Client_ShopPackage> FreeDailyPackage() {
  // The returned row is the same object the list holds, so a change a test makes to Buy is what
  // the shop reads.
  for (const auto& row : Managers::Data().Client_ShopPackageList)
    if (row && row->Index == 2000) return row;
  // Reached when no row has index 2000; the new row joins the list, and a second call would find
  // it there.
  auto package = std::make_shared<Json_Client_ShopPackage>();
  package->Index = 2000;
  Managers::Data().Client_ShopPackageList.push_back(package);
  return package;
}

TEST_F(ShopPopupTest, OpeningShowsTheFurnitureTabWithPatternZeroAndTheCurrencyStrip) {
  Popup_Shop* shop = Open();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->CurrentCategory().has_value());
  EXPECT_EQ(*shop->CurrentCategory(), "Furniture");
  EXPECT_EQ(shop->_pattern->sprite, shop->_patternSprites[0]);
  EXPECT_TRUE(Shown(shop->_currencyPanel));
  ShopPanel* panel = shop->FurnitureSetPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->gameObject()->name(), "ShopFurnitureSetPanel");
  EXPECT_EQ(panel->gameObject()->parent(), shop->_categoryPanel);
  // The tab's selected mark has to agree with the panel shown; the two are separate objects.
  EXPECT_TRUE(shop->_categoryDic.at("Furniture")->_SelectedPanel->activeSelf());
}

TEST_F(ShopPopupTest, EachTabShowsItsOwnPanelPatternAndStrip) {
  struct Case {
    const char* tab;
    const char* panel;
    int pattern;  // -1: left as the tab before set it
    bool strip;
  };
  // The order of the rows matters for the -1 entries. SpecialPackage follows Customize and keeps
  // pattern 1, and NormalPackage follows Roullet and keeps pattern 3. CookwareSkin hides the strip
  // and Roullet, right after it, must bring it back. Furniture comes last, so it returns to the
  // panel made at opening.
  const Case cases[] = {
      {"Currency", "ShopMoneysPanel", 2, true},        {"Customize", "ShopCostumePanel", 1, true},
      {"SpecialPackage", "ShopSpecialPackagePanel", -1, true}, {"CookwareSkin", "ShopCookwareSkinPanel", 0, false},
      {"Roullet", "ShopRoulletPanel", 3, true},        {"NormalPackage", "ShopNomalPackagePanel", -1, true},
      {"SpecialSale", "ShopSpecialSalePanel", 4, true}, {"Furniture", "ShopFurnitureSetPanel", 0, true},
  };
  Popup_Shop* shop = Open();
  ASSERT_NE(shop, nullptr);
  for (const Case& c : cases) {
    // Read before the switch, because a -1 row is compared with the pattern the previous tab left.
    const std::string before = shop->_pattern->sprite;
    shop->SelectCategory(c.tab);
    EXPECT_EQ(*shop->CurrentCategory(), c.tab);
    EXPECT_EQ(shop->_pattern->sprite, c.pattern < 0 ? before : shop->_patternSprites[c.pattern]) << c.tab;
    EXPECT_EQ(Shown(shop->_currencyPanel), c.strip) << c.tab;
    ShopPanel* panel = shop->PanelOf(c.tab);
    ASSERT_NE(panel, nullptr) << c.tab;
    EXPECT_EQ(panel->gameObject()->name(), c.panel);
    // Covers the panels made so far: the selected one is active and all the others must be hidden.
    for (ShopPanel* other : shop->ShopPanels()) EXPECT_EQ(Shown(other->gameObject()), other == panel) << c.tab;
    EXPECT_TRUE(shop->_categoryDic.at(c.tab)->_SelectedPanel->activeSelf());
    int selected = 0;
    for (const auto& [name, button] : shop->_categoryDic) selected += button->_SelectedPanel->activeSelf() ? 1 : 0;
    EXPECT_EQ(selected, 1) << c.tab;
  }
  // Eight tabs, eight panels. Returning to Furniture in the last row must not have made a ninth.
  EXPECT_EQ(shop->ShopPanels().size(), 8u);
}

TEST_F(ShopPopupTest, APanelIsMadeOnceAndItsFirstCallRepeatsOnEveryReturnButNotForTheSameTab) {
  Popup_Shop* shop = Open();
  ASSERT_NE(shop, nullptr);
  shop->SelectCategory("Roullet");
  auto* roulette = dynamic_cast<ProbePanel*>(shop->PanelOf("Roullet"));
  ASSERT_NE(roulette, nullptr);
  EXPECT_EQ(roulette->inits, 1);
  // Selecting the tab that is already open does nothing, so the count stays at 1.
  shop->SelectCategory("Roullet");
  EXPECT_EQ(roulette->inits, 1);
  shop->SelectCategory("Currency");
  auto* moneys = dynamic_cast<ProbePanel*>(shop->PanelOf("Currency"));
  ASSERT_NE(moneys, nullptr);
  // The first call differs by tab: this one gets SelectCategory with Moneys, where the roulette
  // gets Init.
  EXPECT_EQ(moneys->selected, std::vector<std::string>{"Moneys"});
  EXPECT_FALSE(roulette->gameObject()->activeSelf());
  shop->SelectCategory("Roullet");
  // The same pointer shows the panel was kept while hidden, and inits going from 1 to 2 shows that
  // its first call ran again on the return.
  EXPECT_EQ(shop->PanelOf("Roullet"), roulette);
  EXPECT_EQ(roulette->inits, 2);
  EXPECT_TRUE(roulette->gameObject()->activeSelf());
}

TEST_F(ShopPopupTest, TheDailyResetRefreshesTheCurrencyAndRoulettePanelsAlsoWhileHidden) {
  Popup_Shop* shop = Open();
  ASSERT_NE(shop, nullptr);
  Managers::Time().Init();  // the reset's moments from now
  Managers::Time().UpdateDaily();  // no such panel yet: nothing to refresh
  shop->SelectCategory("Currency");
  shop->SelectCategory("Roullet");
  // Leaves both probe panels made but inactive, so the refresh below has to reach hidden objects.
  shop->SelectCategory("Furniture");
  auto* moneys = dynamic_cast<ProbePanel*>(shop->PanelOf("Currency"));
  auto* roulette = dynamic_cast<ProbePanel*>(shop->PanelOf("Roullet"));
  ASSERT_TRUE(moneys && roulette);
  Managers::Time().UpdateDaily();
  // One each: the earlier reset ran before these panels existed and isn't made up for when they
  // are created.
  EXPECT_EQ(moneys->refreshes, 1);
  EXPECT_EQ(roulette->refreshes, 1);
}

TEST_F(ShopPopupTest, BlankAndUnknownTabNamesShowFurniture) {
  for (const char* name : {"", "   ", "NoSuchTab", "furniture"}) {
    Popup_Shop* shop = Open();
    ASSERT_NE(shop, nullptr);
    // Moves off the default tab first. Without this step a name that was simply ignored would also
    // leave Furniture showing and the test would pass.
    shop->SelectCategory("Roullet");
    shop->SelectCategory(name);
    EXPECT_EQ(*shop->CurrentCategory(), "Furniture") << '"' << name << '"';
    EXPECT_TRUE(shop->FurnitureSetPanel()->gameObject()->activeSelf()) << name;
    EXPECT_FALSE(shop->PanelOf("Roullet")->gameObject()->activeSelf()) << name;
    // Closes the shop so that the next name starts from a new opening.
    shop->ForcedHide();
    RunFrames(2);
  }
}

TEST_F(ShopPopupTest, RedDotsFollowTheFreeDailyPackageAndTheCostumeAdvertSlot) {
  std::shared_ptr<Json_Client_ShopPackage> package = FreeDailyPackage();
  package->Buy = 1;
  data().Client_ShopPackageList.push_back(package);
  // The advert slot's row (the first row of the defaults).
  std::shared_ptr<Json_Client_ShopCustomizeSlot> slot;
  for (const auto& row : data().Client_ShopCustomizeSlotList)
    if (row && row->Index == 1000) slot = row;
  ASSERT_NE(slot, nullptr);
  // Set before the shop opens, since the opening itself checks the dots.
  slot->SlotAD = true;
  Popup_Shop* shop = Open();
  ASSERT_NE(shop, nullptr);
  ShopCategory* normal = shop->_categoryDic.at("NormalPackage");
  ShopCategory* costume = shop->_categoryDic.at("Customize");
  EXPECT_TRUE(normal->NoticeShown());
  EXPECT_TRUE(costume->NoticeShown());
  EXPECT_FALSE(shop->_categoryDic.at("Furniture")->NoticeShown());
  package->Buy = 0;
  EXPECT_TRUE(normal->NoticeShown());  // until the check runs
  shop->CheckCategoryNotice();
  EXPECT_FALSE(normal->NoticeShown());
  EXPECT_TRUE(costume->NoticeShown());
  // The two dots are cleared one at a time, so each is seen to follow its own row: the costume dot
  // stayed on when the package's went off.
  slot->SlotAD = false;
  shop->CheckCategoryNotice();
  EXPECT_FALSE(costume->NoticeShown());
}

TEST_F(ShopPopupTest, EveryOpeningStartsAgainOnFurnitureWithTheStripFreshPanelsAndTheDots) {
  std::shared_ptr<Json_Client_ShopPackage> package = FreeDailyPackage();
  package->Buy = 0;
  Popup_Shop* shop = Open();
  ASSERT_NE(shop, nullptr);
  shop->SelectCategory("Roullet");
  // Leaves the shop far from its default: another tab, the strip hidden and extra panels made. The
  // next opening has to undo all of it.
  shop->SelectCategory("CookwareSkin");
  EXPECT_FALSE(Shown(shop->_currencyPanel));
  EXPECT_FALSE(shop->_categoryDic.at("NormalPackage")->NoticeShown());
  // A handle turns false when its object is destroyed, so it can be tested after the shop has
  // closed, where a raw pointer would dangle.
  const engine::Handle<ShopPanel> roulette(shop->PanelOf("Roullet"));
  ASSERT_TRUE(roulette);
  shop->ForcedHide();
  ASSERT_TRUE(RunUntil([] { return !Managers::UI().IsPopupVisible("Shop"); }, 1));
  // The popup stops being visible before its hide is over; the extra frames let the closing finish
  // before the shop is opened again.
  RunFrames(PopupFacility::kHideFrames + 1);
  package->Buy = 1;

  // The shop is the same object as before, so the defaults checked below come from the opening and
  // not from a new instance's initial values.
  ASSERT_EQ(Open(), shop) << "the kept instance";
  ASSERT_TRUE(shop->CurrentCategory().has_value());
  EXPECT_EQ(*shop->CurrentCategory(), "Furniture");
  EXPECT_EQ(shop->_pattern->sprite, shop->_patternSprites[0]);
  EXPECT_TRUE(Shown(shop->_currencyPanel));
  EXPECT_TRUE(shop->_categoryDic.at("NormalPackage")->NoticeShown());
  int selected = 0;
  for (const auto& [name, button] : shop->_categoryDic) selected += button->_SelectedPanel->activeSelf() ? 1 : 0;
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(shop->_categoryDic.at("Furniture")->_SelectedPanel->activeSelf());
  // The panels of the last opening are gone; this one makes its own again.
  EXPECT_FALSE(roulette);
  // Just the Furniture panel that the default tab made.
  EXPECT_EQ(shop->ShopPanels().size(), 1u);
  shop->SelectCategory("Roullet");
  auto* fresh = dynamic_cast<ProbePanel*>(shop->PanelOf("Roullet"));
  ASSERT_NE(fresh, nullptr);
  // 1 and not 2: this panel is new and has had its first call once.
  EXPECT_EQ(fresh->inits, 1);
}

TEST_F(ShopPopupTest, CloseReChecksTheSalesmenAndAdvancesTheTutorialOnlyOnceTheInkCovers) {
  Json_Client_Player* player = data().PlayerData();
  ASSERT_NE(player, nullptr);
  // At level 1 Salesman_002 isn't on the list, which gives the closing something to add later.
  player->GachaLevel = 1;
  Managers::Salesman().CheckVisitableSalesman();
  // Reads the manager's list on each call, so the same check serves before and after the close.
  const auto has002 = [] {
    for (SalesmanType t : Managers::Salesman().SalesmanTypeList)
      if (t == SalesmanType::Salesman_002) return true;
    return false;
  };
  ASSERT_FALSE(has002());
  Popup_Shop* shop = Open();
  ASSERT_NE(shop, nullptr);
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  // During a tutorial the close is refused without this key.
  tutorial.AddKey(TutorialKey::HidePopup);
  // Raised after the shop opened, so the salesman found below comes from the check that Hide
  // makes.
  player->GachaLevel = 3;
  const int steps = tutorial.NextTutorialCount();
  shop->Hide();
  shop->Hide();  // a second tap during the transition changes nothing
  // Right after Hide the salesmen are already checked, while the popup is still up and the
  // tutorial count unchanged: those two wait for the transition.
  EXPECT_TRUE(has002());
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Shop"));
  EXPECT_EQ(tutorial.NextTutorialCount(), steps);
  ASSERT_TRUE(RunUntil([] { return !Managers::UI().IsPopupVisible("Shop"); }, 5));
  EXPECT_EQ(tutorial.NextTutorialCount(), steps + 1);
  // Gives a step caused by the second Hide time to appear; the count must stay at one more than
  // before.
  RunFor(3);
  EXPECT_EQ(tutorial.NextTutorialCount(), steps + 1);
}

TEST_F(ShopPopupTest, ForcedHideClosesAtOnceWithoutTheTutorialStep) {
  Popup_Shop* shop = Open();
  ASSERT_NE(shop, nullptr);
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  // No HidePopup key is added here, so the test also shows that ForcedHide ignores the tutorial
  // gate.
  const int steps = tutorial.NextTutorialCount();
  shop->ForcedHide();
  // Checked without running a frame, as this close has no transition to wait for.
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop"));
  RunFor(3);
  EXPECT_EQ(tutorial.NextTutorialCount(), steps);
}

TEST_F(ShopPopupTest, DuringATutorialTabTapsAreIgnoredAndCloseNeedsTheHidePopupKey) {
  Popup_Shop* shop = Open();
  ASSERT_NE(shop, nullptr);
  TutorialManager& tutorial = Managers::Tutorial();
  RunFor(1);  // the opening has finished
  tutorial.IsTutorial = true;
  // OnSelectCategory is the tap's entry and is gated by the tutorial; SelectCategory, used further
  // down, skips that gate.
  shop->OnSelectCategory("Currency");
  EXPECT_EQ(*shop->CurrentCategory(), "Furniture");
  {
    // The press itself must succeed even though the shop stays open: the refusal comes from the
    // popup and not from an unreachable button.
    const auto press = engine::ui::Press("Popup_Shop/Container/Btn_Close");
    ASSERT_TRUE(press) << press.Describe();
  }
  // Long enough for a close that had wrongly begun to show; the visible popup then means that none
  // was started.
  RunFor(3);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Shop"));
  shop->SelectCategory("Currency");  // features may still switch tabs
  EXPECT_EQ(*shop->CurrentCategory(), "Currency");
  // With the key added the same button closes the shop, so the missing key was what held it open.
  tutorial.AddKey(TutorialKey::HidePopup);
  {
    const auto press = engine::ui::Press("Popup_Shop/Container/Btn_Close");
    ASSERT_TRUE(press) << press.Describe();
  }
  EXPECT_TRUE(RunUntil([] { return !Managers::UI().IsPopupVisible("Shop"); }, 5));
}

TEST_F(ShopPopupTest, TheInvitationClosesEveryPopupAndOpensTheShopUnderTheInk) {
  Managers::UI().ShowPopup("GoToShop");
  RunFrames(1);
  ASSERT_TRUE(Managers::UI().IsPopupVisible("GoToShop"));
  engine::GameObject* invite = Managers::UI().Popups().Instance("Popup_GoToShop");
  ASSERT_NE(invite, nullptr);
  auto* go = invite->GetComponent<Popup_GoToShop>();
  EXPECT_FALSE(go->_content->text().empty());
  // The invitation is gone at once, but the shop isn't there yet. It appears partway through the
  // transition, so the test waits up to 5 seconds for it.
  go->OnMove();
  EXPECT_FALSE(Managers::UI().IsPopupVisible("GoToShop"));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop"));
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Shop"); }, 5));
  // The shop picks its default tab when it starts, a frame after being shown. CurrentCategory is
  // an optional and would still be empty if read too early.
  RunFrames(2);
  engine::GameObject* shop = Managers::UI().Popups().Instance("Popup_Shop");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(*shop->GetComponent<Popup_Shop>()->CurrentCategory(), "Furniture");
}

}  // namespace
