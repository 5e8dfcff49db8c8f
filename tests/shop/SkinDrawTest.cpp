// The station-skin draw of the shop's "CookwareSkin" tab against the local server: a scoop buys a
// skin that is owned in the frame the scoop is spent (its box's pop-in only shows it), five scoops
// five different skins; a tap is one charge; an early close brings what was paid for once; too few
// scoops open the scoop shortage; the bonus of 50 draws is claimed for 750 diamonds once however
// often it is tapped.
#include "shop/ShopTabFixture.h"
#include "support/ShippedTexts.h"

#include <set>
#include <string>

#include "core/popups/PopupHide.h"
#include "core/utils/ColorUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CookwareDataHandler.h"
#include "shop/popup/Popup_NotEnoughGoldScoop.h"
#include "shop/skin/Box_CookwareSkinGacha.h"
#include "shop/skin/CookwareSkinGachaBonusBar.h"
#include "shop/skin/Popup_CookwareSkinGacha.h"
#include "shop/skin/ShopCookwareSkinPanel.h"
#include "data/ModelCatalog.h"
#include "engine/host/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "restaurant/stations/CookwareSkinEffecter.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Cookware_Skin.h"
#include "state/records/Json_Client_Player.h"

namespace {

class SkinDrawTest : public testing_support::ShopTabTest {
 protected:
  // The town with the shipped skin table and skin records (the shop fixture clears them).
  void OpenTown() {
    // The base call comes first because it would clear the skins loaded here. Check_DecoPoint runs
    // last, with table and records both in place, and the tests measure a draw against the
    // DecoPoint found then.
    ShopTabTest::OpenTown();
    DataManager& data = Managers::Data();
    for (const auto& table : ModelCatalog::Tables())
      if (std::string_view(table.key) == "Cookware_Skin") {
        const auto text = engine::Engine::Get().resources.LoadText("tables/Cookware_Skin.json");
        ASSERT_TRUE(text && table.bind(data, *text));
      }
    const auto records = engine::Engine::Get().resources.LoadText("defaults/Json_Client_Cookware_Skin.json");
    ASSERT_TRUE(records);
    data.Client_CookwareSkinList = ParseRecordRows<Json_Client_Cookware_Skin>(*records);
    data.Check_DecoPoint();
  }
  // Null when the shop did not open or the tab's panel is of another type.
  ShopCookwareSkinPanel* OpenTab() {
    OpenShop("CookwareSkin");
    return shop ? dynamic_cast<ShopCookwareSkinPanel*>(shop->PanelOf("CookwareSkin")) : nullptr;
  }
  // Asks for the popup's instance and not for its visibility, so a test can read the boxes right
  // after the draw, before another frame has run.
  static Popup_CookwareSkinGacha* Reveal() {
    engine::GameObject* popup = Managers::UI().Popups().Instance("Popup_CookwareSkinGacha");
    return popup ? popup->GetComponent<Popup_CookwareSkinGacha>() : nullptr;
  }
  static Json_Client_Player& Player() { return *Managers::Data().Client_PlayerList.front(); }
  // Boxes carry a code name while the player's records are found by index, so the code goes
  // through the skin table first.
  static std::shared_ptr<Json_Client_Cookware_Skin> Record(const std::string& code) {
    return DataFinder::Cookware().FindClientCookwareSkinIdxBy(DataFinder::Cookware().FindModelCookwareSkinBy(code).Index);
  }
  // A skin without a record counts as not owned, the same as one whose State is 0.
  static bool Owned(const std::string& code) {
    const auto record = Record(code);
    return record && record->State != 0;
  }
  // Empty box slots are left out, so the size of the result is the number of skins drawn.
  static std::vector<std::string> Codes(Popup_CookwareSkinGacha* reveal) {
    std::vector<std::string> codes;
    for (const auto& box : reveal->Boxes())
      if (box) codes.push_back(box->Model().CodeName);
    return codes;
  }
};

// The scoops tell the story: 3 at the start, 2 after two quick taps, 1 after the tap that follows
// the closed reveal.
TEST_F(SkinDrawTest, OneScoopDrawsASkinOwnedWithTheScoopAndASecondTapChargesNothing) {
  OpenTown();
  Managers::Game().SetGoldScoop(3);
  ShopCookwareSkinPanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(Object("Panel_Nomal")));
  EXPECT_FALSE(Shown(Object("Panel_Special")));
  const int decoBefore = Managers::Data().DecoPoint;
  // With fewer than five drawable skins a refusal could come from the table rather than from the
  // code under test, so the stock is checked before the first tap.
  ASSERT_GE(ShopCookwareSkinPanel::DrawableSkins(), 5u);
  ASSERT_DOUBLE_EQ(Managers::Game().GoldScoop(), 3);
  panel->DrawOne();
  panel->DrawOne();  // the reveal is already on its way: no second charge
  EXPECT_DOUBLE_EQ(Managers::Game().GoldScoop(), 2);
  EXPECT_EQ(Player().CookwareGachaCount, 1);
  // Drawn and owned in the frame the scoop was spent, the box still closed: a quit or a crash now
  // keeps the skin.
  Popup_CookwareSkinGacha* reveal = Reveal();
  ASSERT_NE(reveal, nullptr);
  ASSERT_TRUE(reveal->RevealPending());
  ASSERT_EQ(Codes(reveal).size(), 1u);
  const std::string code = Codes(reveal).at(0);
  EXPECT_FALSE(Json_Client_Cookware_Skin::IsDefaultSkinCode(code));
  ASSERT_TRUE(Owned(code));
  // The points come with the grant, and the same sum is expected again after the pop-in, so a box
  // that added them a second time when shown would fail there.
  EXPECT_EQ(Managers::Data().DecoPoint, decoBefore + DataFinder::Cookware().FindModelCookwareSkinBy(code).DecoPoint);
  EXPECT_FALSE(reveal->Boxes()[0]->Applied()) << "its marks wait for the pop-in";
  ASSERT_TRUE(RunUntil([reveal] { return reveal->Boxes()[0]->Applied(); }, 5));
  ASSERT_TRUE(Owned(code));
  EXPECT_TRUE(reveal->Boxes()[0]->_newIcon->activeSelf());
  EXPECT_EQ(Managers::Data().DecoPoint, decoBefore + DataFinder::Cookware().FindModelCookwareSkinBy(code).DecoPoint);
  EXPECT_TRUE(reveal->_confirmBtn->activeSelf());
  reveal->Hide();
  // The close needs time to finish. Until IsDrawing is false again a tap is swallowed, and the
  // last draw would leave 2 scoops instead of 1.
  RunFor(1);
  EXPECT_FALSE(Open("CookwareSkinGacha"));
  EXPECT_FALSE(panel->IsDrawing());
  panel->DrawOne();
  EXPECT_DOUBLE_EQ(Managers::Game().GoldScoop(), 1) << "after the reveal a new tap draws again";
}

TEST_F(SkinDrawTest, ABackKeyDuringTheBoxOpeningStillGrantsTheFiveDifferentSkinsOnce) {
  OpenTown();
  Managers::Game().SetGoldScoop(5);
  ShopCookwareSkinPanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  // Five scoops are exactly the price, so the balance must reach 0 in the same call.
  panel->DrawFive();
  EXPECT_DOUBLE_EQ(Managers::Game().GoldScoop(), 0);
  Popup_CookwareSkinGacha* reveal = Reveal();
  ASSERT_NE(reveal, nullptr);
  const std::vector<std::string> codes = Codes(reveal);
  ASSERT_EQ(codes.size(), 5u);
  for (const std::string& code : codes) EXPECT_TRUE(Owned(code)) << code << ": owned with the scoops";
  // Lets the popup finish opening, so the close below meets a reveal on screen; the check after it
  // makes sure the boxes are still waiting.
  ShowFrames();
  ASSERT_TRUE(reveal->RevealPending());
  reveal->Hider()->Hide();  // the back key, the box still closed
  EXPECT_EQ(Codes(reveal), codes) << "the close draws nothing more";
  // A set drops repeats, so five entries left from five codes means that all of them differ.
  EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 5u) << "a five-draw never repeats";
  for (const std::string& code : codes) EXPECT_TRUE(Owned(code)) << code;
  // Long enough for a pop-in that went on after the close to do its work, which the checks below
  // would then notice.
  RunFor(5);
  EXPECT_FALSE(Open("CookwareSkinGacha"));
  for (const std::string& code : codes) EXPECT_EQ(Record(code)->Exp, 0) << "granted once, not once more as experience";
  // The counter goes up by skins drawn and not by taps: one five-draw adds 5.
  EXPECT_EQ(Player().CookwareGachaCount, 5);
}

// Covers the two refusals in turn: too few scoops opens the shortage popup, too few skins opens
// nothing. Neither may touch the balance.
TEST_F(SkinDrawTest, ADrawTheScoopsOrTheSkinsCannotServeSpendsNothing) {
  OpenTown();
  Managers::Game().SetGoldScoop(3);
  ShopCookwareSkinPanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  panel->DrawFive();
  ShowFrames();
  ASSERT_TRUE(Open("NotEnoughGoldScoop"));
  auto* shortage = Managers::UI().Popups().Instance("Popup_NotEnoughGoldScoop")->GetComponent<Popup_NotEnoughGoldScoop>();
  // Five are needed and three are there, so the popup asks for the missing 2.
  EXPECT_EQ(shortage->_reqScoop, 2);
  EXPECT_FALSE(Open("CookwareSkinGacha"));
  // The shortage popup has to be gone before the second half, which expects it not to open.
  shortage->Hide();
  RunFor(1);
  // Four drawable skins left: a five-draw could only repeat, so it is refused before the charge.
  Managers::Game().SetGoldScoop(10);
  // A reference to the live table, so assigning the shortened copy to it changes what the next
  // draw can choose from.
  auto& rows = Managers::Data().Model_CookwareSkinList;
  std::vector<Json_Model_Cookware_Skin> kept;
  std::size_t drawable = 0;
  // Default skins are kept without being counted, because the left side of the || ends the test
  // before the increment. The others see 0, 1, 2, 3 and stay; the fifth sees 4 and is dropped.
  for (const auto& row : rows)
    if (Json_Client_Cookware_Skin::IsDefaultSkinCode(row.CodeName) || drawable++ < 4) kept.push_back(row);
  rows = kept;
  ASSERT_EQ(ShopCookwareSkinPanel::DrawableSkins(), 4u);
  // Ten scoops cover the price, so only the lack of skins can refuse this draw.
  panel->DrawFive();
  ShowFrames();
  EXPECT_FALSE(Open("CookwareSkinGacha"));
  EXPECT_FALSE(Open("NotEnoughGoldScoop"));
  EXPECT_DOUBLE_EQ(Managers::Game().GoldScoop(), 10);
  panel->DrawOne();
  EXPECT_DOUBLE_EQ(Managers::Game().GoldScoop(), 9) << "a single draw still works";
}

TEST_F(SkinDrawTest, WhatADrawDoesToASkinFollowsItsRecord) {
  OpenTown();
  const std::string code = "Griddle_Griddle_02";
  const auto record = Record(code);
  ASSERT_NE(record, nullptr);
  // Each row is the record before the draw, the state the box should report, and the record after
  // it. Level 4 with 1 point gains one and stays at 4 with 2; level 10 with 19 points gains one,
  // moves to 11 and starts at 0. Level 11 is the top, where a further draw changes nothing. An
  // empty bar means its text is not checked.
  const struct {
    int state, level, exp;
    Box_CookwareSkinGacha::State expect;
    int levelAfter, expAfter;
    const char* bar;
  } cases[] = {
      {0, 1, 0, Box_CookwareSkinGacha::State::New, 1, 0, ""},
      // A level-up shows the new level's need, full.
      {1, 2, 0, Box_CookwareSkinGacha::State::LevelUp, 3, 0, "2/2"},
      {1, 4, 1, Box_CookwareSkinGacha::State::GainExp, 4, 2, "2/3"},
      {1, 10, 19, Box_CookwareSkinGacha::State::LevelUp, 11, 0, "MAX"},
      {1, 11, 0, Box_CookwareSkinGacha::State::MaxLevel, 11, 0, "MAX"},
  };
  engine::GameObject* parent = engine::GameObject::Create("Boxes");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // All rows share one record, so the three fields are reset each time, and before Init, since
    // the box reports its state from the record as it stands at that point.
    record->State = c.state, record->Level = c.level, record->Exp = c.exp;
    Box_CookwareSkinGacha* box = Box_CookwareSkinGacha::Make(parent, "Box");
    box->Init(code, false);
    EXPECT_EQ(box->state(), c.expect);
    // The grant (with the payment) changes the record; the pop-in's end only shows it.
    box->Grant();
    EXPECT_EQ(record->State, 1);
    EXPECT_EQ(record->Level, c.levelAfter);
    EXPECT_EQ(record->Exp, c.expAfter);
    EXPECT_FALSE(box->Applied());
    // The record is compared again after the sequence: the values must equal those after Grant,
    // which shows that the pop-in adds nothing of its own.
    box->StartSequence();
    RunFor(1);
    EXPECT_TRUE(box->Applied());
    EXPECT_EQ(record->State, 1);
    EXPECT_EQ(record->Level, c.levelAfter);
    EXPECT_EQ(record->Exp, c.expAfter);
    if (*c.bar) {
      EXPECT_EQ(box->_expTMP->text(), c.bar);
    }
    box->Apply();
    EXPECT_EQ(record->Level, c.levelAfter) << "applied once";
  }
}

TEST_F(SkinDrawTest, TheRevealedSkinsSparkleInTheirGradesColourAndAnEpicSkinPlaysItsEffect) {
  OpenTown();
  // The texts are loaded before the box is made, because its labels are read straight after Make.
  ASSERT_TRUE(testing_support::LoadEnglishTexts());
  engine::GameObject* parent = engine::GameObject::Create("Boxes");
  Box_CookwareSkinGacha* box = Box_CookwareSkinGacha::Make(parent, "Box");
  EXPECT_EQ(box->_newTMP->text(), "New");
  EXPECT_EQ(box->_levelUpTMP->text(), "Level up");
  ASSERT_NE(box->_spakleParticle, nullptr);
  EXPECT_EQ(box->_spakleParticle->gameObject()->parent(), box->_itemEffect);
  // Every Epic skin's effect is there; the reveal shows at most the drawn one's.
  auto effectShown = [box](const std::string& code) {
    // Stops at the first active effect and compares its name, so an effect left on from an earlier
    // skin fails the check if it comes first in the list.
    for (const auto& effect : box->_cookwareSkinEffecter->_effects)
      if (effect && effect->activeSelf()) return effect->name() == code;
    return false;
  };
  // Tells no effect at all from a wrong one, which effectShown alone would both report as false.
  auto anyEffect = [box] {
    for (const auto& effect : box->_cookwareSkinEffecter->_effects)
      if (effect && effect->activeSelf()) return true;
    return false;
  };
  struct Case {
    const char* code;
    const char* grade;
  };
  // One box goes through all four skins, so the order matters: the Common skin after an Epic one
  // proves that Init turns the earlier effect off, and the last Epic one that an effect can come
  // on again.
  for (const Case& c : {Case{"Cauldron_Cauldron_03", "Epic"}, Case{"Cauldron_Cauldron_01", "Common"},
                        Case{"Cauldron_Cauldron_02", "Rare"}, Case{"FishGrill_FishGrill_03", "Epic"}}) {
    SCOPED_TRACE(c.code);
    box->Init(c.code, true);
    EXPECT_EQ(box->_spakleParticle->startColor, Murkhollow::Utils::ColorUtility::GetColor(c.grade, true));
    EXPECT_EQ(anyEffect(), std::string_view(c.grade) == "Epic");
    EXPECT_EQ(effectShown(c.code), std::string_view(c.grade) == "Epic");
  }
}

TEST_F(SkinDrawTest, FiftyDrawsAreClaimedForSevenHundredFiftyDiamondsOnceForTwoTaps) {
  OpenTown();
  // Seven more than the bonus needs, so a claim that takes off 50 leaves 7 and can be told from
  // one that resets the counter to 0.
  Player().CookwareGachaCount = 57;
  // The draws made are uploaded: the server pays the bonus its stored records show.
  UploadRecords();
  ShopCookwareSkinPanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  RunFrames(2);
  EXPECT_EQ(panel->_bonusBar->_fillTMP->text(), "57/50");
  const int64_t before = ServerBalance();
  // Both taps come before any frame runs, so the second one meets a claim still without its
  // answer. Paid twice, the balance would rise by 1500 instead of 750.
  panel->_bonusBar->GainReward();
  panel->_bonusBar->GainReward();
  EXPECT_EQ(Player().CookwareGachaCount, 57) << "nothing before the server's answer";
  // The counter drops only with the answer. The further wait gives a second claim time to arrive
  // and the bar time to show the new count.
  ASSERT_TRUE(RunUntil([] { return Player().CookwareGachaCount == 7; }, 5));
  RunFor(1);
  EXPECT_EQ(ServerBalance(), before + 750);
  EXPECT_EQ(panel->_bonusBar->_fillTMP->text(), "7/50");
  // With 7 draws left the bonus is out of reach, so this tap must leave the balance as it was.
  panel->_bonusBar->GainReward();
  RunFor(1);
  EXPECT_EQ(ServerBalance(), before + 750) << "below 50 nothing is claimed";
}

}  // namespace
