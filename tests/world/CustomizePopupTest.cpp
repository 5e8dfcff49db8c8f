// The customisation popup: dressing from the owned cells, the names and their check on close, the
// "new" badges, the advert and sold-out buttons, the random outfit, the character switch and the
// closing roads.
#include <gtest/gtest.h>

#include "server/IAPManager.h"

#include <string>
#include <vector>

#include "core/UIManager.h"
#include "engine/random/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/levelup/UI_LevelUpMissionMessage.h"
#include "engine/ui/Graphic.h"
#include "restaurant/TravelManager.h"
#include "shop/gacha/Popup_Gacha.h"
#include "state/records/Json_Client_Player.h"
#include "world/CustomizeFixture.h"
#include "data/model/CompanionRecords.h"
#include "world/customize/Box_Customize.h"
#include "world/customize/Box_CustomizeSlot.h"
#include "world/customize/CustomizeCategory.h"
#include "world/customize/Popup_Customize.h"
#include "world/customize/UI_Customize.h"

namespace {

const std::string kPopup = "Popup_Customize/Container/";
// Each cell object is named after its costume code, so kCells + "Hair_0002" is the path of that
// cell.
const std::string kCells = kPopup + "BoxView/Content/";

class CustomizePopupTest : public testing_support::CustomizeTest {
 protected:
  Popup_Customize* OpenCustomize() { return Open<Popup_Customize>("Customize"); }
  // Leaves out boxes that are switched off and keeps the order of BoxList, so the comparisons in
  // the tests check the order too. The popup member must be set first.
  std::vector<std::string> ShownCells() const {
    std::vector<std::string> names;
    for (Box_Customize* box : popup->BoxList())
      if (box->gameObject()->activeSelf()) names.push_back(box->gameObject()->name());
    return names;
  }
  // Fills both fields, as closing checks both names. The popup has to be open, because Field gives
  // null for a path it cannot find and the result is used unchecked.
  void Type(const std::string& player, const std::string& partner) {
    Field(kPopup + "Panel_Player/InputField_Player")->SetText(player);
    Field(kPopup + "Panel_Partner/InputField_Partner")->SetText(partner);
  }
  Popup_Customize* popup = nullptr;
};

TEST_F(CustomizePopupTest, AnOwnedHairCellDressesTheCharacterAndItsPresetAndCountsTwice) {
  Own("Hair_0002");
  popup = OpenCustomize();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentCategory(), CostumeType::Hair);
  EXPECT_EQ(ShownCells(), (std::vector<std::string>{"Hair_0001", "Hair_0002"})) << "Hair_0003 is not owned";
  ASSERT_NE(popup->SelectedBox(), nullptr);
  EXPECT_EQ(popup->SelectedBox()->Design, "Hair_0001") << "the worn hair is marked";
  // Drops whatever opening the popup saved, so the Saved checks below speak of the press alone.
  OxtelService::DumpLists.clear();

  ASSERT_TRUE(engine::ui::Press(kCells + "Hair_0002"));
  // The rows keep only the end of the code, since the field already names the category:
  // "Hair_0002" is stored in Hair as "_0002".
  EXPECT_EQ(Worn("Player")->Hair, "_0002");
  EXPECT_EQ(PresetInUse("Player")->Hair, "_0002");
  EXPECT_EQ(Worn("Partner")->Hair, "_0002") << "the partner keeps its own row";
  EXPECT_EQ(popup->SelectedBox()->Design, "Hair_0002");
  // The listener adds up the reported counts, and a single press brings the sum to 2.
  EXPECT_EQ(changeReports, 2);
  for (StorableDataType kind : {StorableDataType::Player, StorableDataType::WearingCostume, StorableDataType::CustomizeSlot})
    EXPECT_TRUE(Saved(kind)) << ServerManager::GetKeyString(kind);
  EXPECT_GE(popup->PoseNum(Popup_Customize::CharacterType::Player), 1);
}

TEST_F(CustomizePopupTest, TheDressAndHatTabsListTwoCategoriesAndMarkWhatIsWorn) {
  Own("Dress_0002");
  Own("DollMask_0002");
  Own("Hat_0002");
  Own("BigHat_0002");
  PresetInUse("Player")->DollMask = "_0002";  // opening puts the preset in use on
  popup = OpenCustomize();
  EXPECT_EQ(Worn("Player")->DollMask, "_0002");
  popup->SelectCategory("Dress");
  // One tab can gather two categories, listed one after the other: first the dresses, then the
  // doll masks. The Hat tab does the same with hats and big hats.
  EXPECT_EQ(ShownCells(), (std::vector<std::string>{"Dress_0002", "DollMask_0002"}));
  ASSERT_NE(popup->SelectedBox(), nullptr);
  EXPECT_EQ(popup->SelectedBox()->Design, "DollMask_0002") << "no dress worn: the doll mask is marked";
  popup->SelectCategory("Hat");
  EXPECT_EQ(ShownCells(), (std::vector<std::string>{"Hat_0002", "BigHat_0002"}));
  // An ending of "_0000" means that nothing of that category is worn, so there is no cell to mark.
  EXPECT_EQ(popup->SelectedBox(), nullptr) << "\"Hat_0000\" has no cell";
  popup->SelectCategory("Cloth");
  EXPECT_EQ(ShownCells(), (std::vector<std::string>{"Cloth_0001"}));
}

TEST_F(CustomizePopupTest, ClosingChecksBothNamesAndStoresThem) {
  // The stored names are compared only when the popup closes, which is why the refused cases leave
  // them empty.
  struct Case {
    std::string player, partner;
    bool closes;
    std::string storedPlayer, storedPartner;
  };
  const Case cases[] = {
      {"Biscuit", "Pumpkin", true, "Biscuit", "Pumpkin"},
      {"", "Pumpkin", true, "Player", "Pumpkin"},     // empty: the default name
      {"Bis cuit", "Pumpkin", false, "", ""},         // a blank
      {"   ", "Pumpkin", false, "", ""},              // only blanks
      {"Bis\xE3\x80\x80" "cuit", "Pumpkin", false, "", ""},  // an ideographic space
      {"Cat\xF0\x9F\x98\x80", "Pumpkin", false, "", ""},     // an emoji
      {"\xE1\xBC\xB0", "Pumpkin", false, "", ""},     // U+1F30
      {"Biscuit", "Pum<b>", false, "", ""},          // a forbidden character
      {"admin", "Pumpkin", false, "", ""},            // a forbidden word
      {"admins", "Pumpkin", true, "admins", "Pumpkin"},  // only containing one
      {"Biscuit", "Admin", true, "Biscuit", "Admin"},    // another case of a word not listed
  };
  // A typed name is refused only when it equals a listed word exactly, with the same case. The
  // list is static, so it is emptied again at the end.
  OxtelService::_forbiddenList = {{"1", "admin"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player + " / " + c.partner);
    Json_Client_Player* player = Managers::Data().PlayerData();
    // Set anew for every case, because the ForcedHide that ends a refused case stores the typed
    // name. "Old" still standing after Hide shows that the refusal stored nothing.
    player->Name_Player = "Old";
    player->Name_Partner = "Older";
    popup = OpenCustomize();
    Type(c.player, c.partner);
    // The same probe serves all the cases, so the toast of a refused one would otherwise be
    // counted in the next.
    toast->messages.clear();
    popup->Hide();
    // Leaves time for the curtain, since an accepted close does not take the popup away at once.
    RunFor(3);
    EXPECT_EQ(Visible("Customize"), !c.closes);
    if (c.closes) {
      EXPECT_TRUE(toast->messages.empty());
      EXPECT_EQ(player->Name_Player, c.storedPlayer);
      EXPECT_EQ(player->Name_Partner, c.storedPartner);
    } else {
      EXPECT_EQ(toast->messages, std::vector<std::string>{"Notice_Forbiddenword"});
      EXPECT_EQ(player->Name_Player, "Old");
      // A refused popup is still open. This closes it without the name check, so the next case
      // opens a fresh one.
      popup->ForcedHide();
      RunFor(1);
    }
  }
  OxtelService::_forbiddenList.clear();
}

TEST_F(CustomizePopupTest, TheNameFieldsTakeEightUnitsAndShowMarkupAsTyped) {
  popup = OpenCustomize();
  engine::ui::InputField* field = Field(kPopup + "Panel_Player/InputField_Player");
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->richText);
  field->SetText("Biscuits!");
  EXPECT_EQ(field->text(), "Biscuits") << "the ninth character is refused";
  // "Biscuit" fills seven places and the emoji needs two, 9 in all. The field drops it whole and
  // does not keep half a pair.
  field->SetText("Biscuit\xF0\x9F\x98\x80");
  EXPECT_EQ(field->text(), "Biscuit") << "an emoji counts two and does not fit in the eighth place";
  // Trimmed, then cut to eight: "  Cat  " stores "Cat".
  field->SetText("  Cat  ");
  popup->ForcedHide();
  RunFrames(20);
  EXPECT_EQ(Managers::Data().PlayerData()->Name_Player, "Cat");
}

TEST_F(CustomizePopupTest, TheLevelUpToastIsSeeThroughWhileThePopupIsOpenAndTheButtonsShowTheirTexts) {
  // Set before the popup opens so that the labels have texts to find; emptied at the end because
  // the dictionary is static.
  OxtelService::codeDict = {{"Customize_Random", "Random"}, {"Customize_Shop", "Shop"}, {"Close", "Close"}};
  // This local hides the fixture's toast probe for the rest of the test.
  auto* toast = engine::GameObject::Create("UI_LevelUpMissionMessage")->AddComponent<UI_LevelUpMissionMessage>();
  // The message needs a frame before the mission manager knows it; the check below confirms that
  // it does.
  RunFrames(1);
  ASSERT_EQ(Managers::LevelUpMission().LevelUpMissionMessage.Get(), toast);
  const auto alpha = [&] { return toast->_canvasGroup->alpha; };
  // A missing button or label gives a readable text in place of a null access, so the comparison
  // fails and says why.
  const auto label = [](const std::string& button) {
    engine::GameObject* go = engine::ui::FindUIObject(kPopup + button + "/Txt_Label");
    engine::ui::Text* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string("(no label)");
  };
  struct Case {
    const char* close;
    bool forced;
  };
  // Both ways of closing have to bring the toast back, so the whole round is run once for each.
  for (const Case& c : {Case{"Hide", false}, Case{"ForcedHide", true}}) {
    SCOPED_TRACE(c.close);
    popup = OpenCustomize();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(label("Btn_Random"), "Random");
    EXPECT_EQ(label("Btn_Shop"), "Shop");
    EXPECT_EQ(label("Btn_Close"), "Close");
    Type("Biscuit", "Pumpkin");
    if (c.forced) popup->ForcedHide();
    else popup->Hide();
    // Checked before another frame runs: the toast returns with the call that closes, not when the
    // curtain has finished.
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    RunFrames(120);
    EXPECT_FALSE(Visible("Customize"));
  }
  // A refused name keeps the popup open and the toast see-through.
  popup = OpenCustomize();
  // Seven units long, so it is the blank that gets it refused and not the length.
  Type("Cat Cat", "Pumpkin");
  popup->Hide();
  EXPECT_TRUE(Visible("Customize"));
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  OxtelService::codeDict.clear();
}

TEST_F(CustomizePopupTest, ForcedHideSkipsTheNameCheckAndTheCurtain) {
  popup = OpenCustomize();
  // The name check would refuse this emoji. It takes 3 + 2 = 5 units, so it fits the field and is
  // stored unchanged below.
  Type("Cat\xF0\x9F\x98\x80", "Pumpkin");
  popup->ForcedHide();
  EXPECT_FALSE(Visible("Customize")) << "closed at once";
  EXPECT_EQ(Managers::Data().PlayerData()->Name_Player, "Cat\xF0\x9F\x98\x80");
}

TEST_F(CustomizePopupTest, AnAgreedTripClosesAtOnceWhileOtherwiseTheCurtainRunsFirst) {
  for (bool agreed : {false, true}) {
    SCOPED_TRACE(agreed);
    Managers::Travel().IsTravelAgreed = agreed;
    popup = OpenCustomize();
    Type("Biscuit", "Pumpkin");
    popup->Hide();
    // Read straight after Hide with no frame in between. Without an agreed trip the popup is still
    // there and goes within the frames that follow; with one it has already gone.
    EXPECT_EQ(Visible("Customize"), !agreed);
    RunFrames(120);
    EXPECT_FALSE(Visible("Customize"));
  }
  // Put back so that the flag does not outlast this test.
  Managers::Travel().IsTravelAgreed = false;
}

TEST_F(CustomizePopupTest, ANewCostumeShowsItsBadgesOnceAndIsSavedSeen) {
  // Notice goes from 1, new, to 2, seen. The tab's badge and the cell's badge both start from this
  // 1.
  Own("Cloth_0002", 1);
  popup = OpenCustomize();
  EXPECT_TRUE(Shown(kPopup + "Categories/Tab_Cloth/Notice"));
  EXPECT_FALSE(Shown(kPopup + "Categories/Tab_Pants/Notice"));
  // Makes the Saved check below speak of the tab selection and not of the opening.
  OxtelService::DumpLists.clear();
  popup->SelectCategory("Cloth");
  // Selecting the tab shows the cell with its badge and sets the row to 2 in the same call. The
  // badge therefore stays lit although the costume already counts as seen.
  EXPECT_TRUE(Shown(kCells + "Cloth_0002/Notice"));
  EXPECT_EQ(Costume("Cloth_0002")->Notice, 2);
  EXPECT_TRUE(Saved(StorableDataType::Customize));
  EXPECT_FALSE(Shown(kPopup + "Categories/Tab_Cloth/Notice")) << "a selected tab loses its badge";
  // The rebuilt cells read the 2, so the badge is not lit again.
  popup->RefreshCategory();
  EXPECT_FALSE(Shown(kCells + "Cloth_0002/Notice")) << "gone at the next rebuild";
}

TEST_F(CustomizePopupTest, TheAdvertShowsOnlyWhileItIsOnAndTheTabHasCostumesToWin) {
  struct Case {
    int level;
    bool adEnabled;
    const char* tab;
    bool advert;
  };
  // The advert needs both the daily flag and something left to win in the tab at the player's
  // level. If either is missing, the sold-out button takes its place, so exactly one of the two is
  // shown.
  const Case cases[] = {
      {10, true, "Hair", true},    // Hair_0002 can still be won
      {1, true, "Hair", false},    // nothing at level 1: sold out while the advert is on
      {10, false, "Hair", false},  // the daily advert used
      {10, true, "Dress", true},   // Dress_0002
      {10, true, "Cloth", true},   // Cloth_0002 and Cloth_0004 (Cloth_0003 is in a set)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tab) + " level " + std::to_string(c.level));
    Json_Client_Player* player = Managers::Data().PlayerData();
    player->Level = c.level;
    player->CustomizeAdEnable = c.adEnabled;
    popup = OpenCustomize();
    popup->SelectCategory(c.tab);
    EXPECT_EQ(Shown(kPopup + "Btn_AD"), c.advert);
    EXPECT_EQ(Shown(kPopup + "Btn_AD/Icon_AD"), c.advert);
    EXPECT_EQ(Shown(kPopup + "Btn_Sold"), !c.advert);
    // Closes the popup so that the next case opens it with its own level and flag.
    popup->ForcedHide();
    RunFrames(20);
  }
}

TEST_F(CustomizePopupTest, TheAdvertWithNothingToWinSaysSoAndOtherwiseItsRewardOpensTheDraw) {
  Json_Client_Player* player = Managers::Data().PlayerData();
  player->Level = 1;
  popup = OpenCustomize();
  // Called directly, since at level 1 the sold-out button stands where the advert button would be.
  popup->ViewAD();
  EXPECT_EQ(toast->messages, std::vector<std::string>{"No_Prize"});
  EXPECT_TRUE(Shown(kPopup + "Btn_Sold"));

  // With the advert removal the advert's reward comes at once.
  player->Level = 10;
  // Raising the level does not by itself refresh an open popup; selecting a tab looks again at
  // what can be won, and the advert button comes back.
  popup->SelectCategory("Dress");
  ASSERT_TRUE(Shown(kPopup + "Btn_AD"));
  Managers::IAP().Apply_RemoveAD = true;
  Popup_Gacha::Register();  // the reveal itself: it grants the draw
  // Counts the owned rows and names no costume, so the test does not depend on which one the draw
  // gives.
  auto ownedCount = [] {
    int n = 0;
    for (const auto& row : Managers::Data().Client_CustomizeList) n += row && row->Owned ? 1 : 0;
    return n;
  };
  const int ownedBefore = ownedCount();
  popup->ViewAD();
  EXPECT_FALSE(player->CustomizeAdEnable);
  EXPECT_TRUE(Shown(kPopup + "Btn_Sold"));
  // The costume is granted in the advert's frame, before the reveal has shown a thing: a quit or a
  // crash while it opens keeps it.
  EXPECT_EQ(ownedCount(), ownedBefore + 1);
  engine::GameObject* go = Managers::UI().Popups().Instance("Popup_Gacha");
  ASSERT_NE(go, nullptr);
  auto* gacha = go->GetComponent<Popup_Gacha>();
  ASSERT_NE(gacha, nullptr);
  EXPECT_EQ(gacha->Type(), GachaType::Customize);
  // Lets the reveal run for a few frames, which must not grant the costume a second time.
  RunFrames(4);
  EXPECT_EQ(ownedCount(), ownedBefore + 1) << "granted once";
}

TEST_F(CustomizePopupTest, TheShopButtonOpensTheShopOverThePopup) {
  popup = OpenCustomize();
  ASSERT_TRUE(engine::ui::Press(kPopup + "Btn_Shop"));
  EXPECT_FALSE(Visible("Shop")) << "behind the ink transition";
  // Keeps running until the ink transition has brought up the shop, and fails if the time limit of
  // 3 passes first.
  ASSERT_TRUE(RunUntil([] { return Visible("Shop"); }, 3));
  EXPECT_TRUE(Visible("Customize"));
}

TEST_F(CustomizePopupTest, ARandomOutfitWithNoHatsDressesOrMasksIsTheBaseOne) {
  popup = OpenCustomize();
  // Written after the opening, because opening puts the preset in use over the worn row and would
  // wipe these values.
  Worn("Player")->Hat = "_0002";
  Worn("Player")->Dress = "_0003";
  // With nothing but the base clothes to draw from, every seed has to end in the same outfit.
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    engine::Random::Seed(seed);
    popup->RandomPreset();
    const auto worn = Worn("Player");
    // The draw does not just leave the hat and dress alone: it takes off the ones put on above and
    // writes the same to the preset in use.
    EXPECT_EQ(worn->Hat, "_0000");
    EXPECT_EQ(worn->Dress, "_0000");
    EXPECT_EQ(worn->Cloth, "_0001");
    EXPECT_EQ(worn->Pants, "_0001");
    EXPECT_EQ(PresetInUse("Player")->Hat, "_0000");
  }
}

TEST_F(CustomizePopupTest, ARandomOutfitCanDrawAnOwnedDollMask) {
  Own("DollMask_0002");
  popup = OpenCustomize();
  // Kinds: "baseClothes", "DollMask"; the last unit value picks the last kind, then the cells.
  engine::Random::Script({0.99f, 0.0f, 0.0f, 0.0f});
  popup->RandomPreset();
  EXPECT_EQ(Worn("Player")->DollMask, "_0002");
  EXPECT_EQ(PresetInUse("Player")->DollMask, "_0002");
}

TEST_F(CustomizePopupTest, SwitchingCharacterKeepsTheTabAndMovesTheMarks) {
  Own("Hair_0002");
  popup = OpenCustomize();
  popup->SelectCategory("Hair");
  ASSERT_NE(popup->SelectedBox(), nullptr);
  EXPECT_EQ(popup->SelectedBox()->Design, "Hair_0001");
  // Changed while the player is still the one shown, so the switch has to mark the partner's hair
  // and not carry over the player's "Hair_0001".
  PresetInUse("Partner")->Hair = "_0002";
  ASSERT_TRUE(engine::ui::Press(kPopup + "Btn_SelectChar"));
  EXPECT_EQ(popup->SelectedCharacter(), Popup_Customize::CharacterType::Partner);
  EXPECT_EQ(popup->CurrentCategory(), CostumeType::Hair);
  ASSERT_NE(popup->SelectedBox(), nullptr);
  EXPECT_EQ(popup->SelectedBox()->Design, "Hair_0002") << "the partner's worn hair";
  EXPECT_TRUE(Shown(kPopup + "Panel_Partner"));
  EXPECT_FALSE(Shown(kPopup + "Panel_Player"));
  EXPECT_EQ(engine::ui::FindUIObject(kPopup + "Btn_SelectChar")->GetComponent<engine::ui::Image>()->sprite,
            "SelectChar_Partner");
  ASSERT_NE(popup->SelectedSlot(), nullptr);
  // The preset numbers run on from one character to the other, so the partner's selected preset is
  // 11 and not 1.
  EXPECT_EQ(popup->SelectedSlot()->ClientData()->Index, 11) << "the partner's presets";
  // From here a press dresses the partner: its hair goes back to "_0001", and the player's row
  // stays as it was.
  ASSERT_TRUE(engine::ui::Press(kCells + "Hair_0001"));
  EXPECT_EQ(Worn("Partner")->Hair, "_0001");
  EXPECT_EQ(Worn("Player")->Hair, "_0001");
}

TEST_F(CustomizePopupTest, ACellTapWhileClosingIsIgnored) {
  Own("Hair_0002");
  popup = OpenCustomize();
  // Both names must pass the check, or Hide would refuse and the popup would not be closing at
  // all.
  Type("Biscuit", "Pumpkin");
  popup->Hide();
  // Calls the popup directly, so the guard under test is its own and not one that stops the press
  // earlier. The box list is still there because the curtain runs before the popup goes.
  popup->SelectBox(popup->BoxList().back());
  EXPECT_EQ(Worn("Player")->Hair, "_0001");
  EXPECT_EQ(changeReports, 0);
}

TEST_F(CustomizePopupTest, TheCustomiseButtonsBadgeFollowsTheAdvertAndItsPressOpensThePopup) {
  // The button is built by hand, and its popup name and badge object are set before the first
  // frame, in which it makes itself known to the UI manager.
  auto* go = engine::GameObject::Create("UI_Customize");
  auto* notice = engine::GameObject::Create("Notice");
  notice->SetParent(go);
  auto* button = go->AddComponent<UI_Customize>();
  button->_popupName = "Customize";
  button->_ui_Notice = notice;
  RunFrames(1);
  EXPECT_EQ(Managers::UI().Customizing.Get(), button);
  // The day's advert is still unused at the start, so the badge is lit.
  EXPECT_TRUE(notice->activeSelf());

  button->OnPress();
  EXPECT_FALSE(Visible("Customize")) << "behind the curtain";
  ASSERT_TRUE(RunUntil([] { return Visible("Customize"); }, 3));
  RunFrames(10);
  // Fetched by its instance name, because the button opened the popup and not the fixture's Open.
  // The ten frames before it are the same wait that Open uses.
  popup = Managers::UI().Popups().Instance("Popup_Customize")->GetComponent<Popup_Customize>();
  // At level 10 the Dress tab has something to win; with nothing to win, ViewAD would only show a
  // toast and leave the advert unused.
  Managers::Data().PlayerData()->Level = 10;
  popup->SelectCategory("Dress");
  Managers::IAP().Apply_RemoveAD = true;  // the advert's reward at once
  popup->ViewAD();
  Managers::IAP().Apply_RemoveAD = false;
  EXPECT_FALSE(notice->activeSelf()) << "the advert is used: the popup rechecked the badge";
}

}  // namespace
