// The friend tab of the library in the town, against the local server: pieces and reward boxes by
// the friends' records, the claim granted by the server (and held back while it runs), a refused
// claim, the view redrawn when the server's records arrive, the three views' back chain and the
// friend card.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "core/rewards/RewardData.h"
#include "account/library/Box_FriendEncyc.h"
#include "account/library/Box_FriendEncycDetailView.h"
#include "account/library/Box_FriendIllust.h"
#include "account/library/FriendEncycPanel.h"
#include "account/library/FriendIllustImage.h"
#include "account/library/FriendIllustView.h"
#include "account/library/LibraryCategory.h"
#include "account/library/Popup_FriendInfo.h"
#include "account/library/Popup_Library.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "state/ReadWriteJsonData.h"
#include "support/LosingTransport.h"
#include "support/RecordingTransport.h"
#include "support/ShippedTexts.h"
#include "support/SignedInServerFixture.h"

namespace {

// Gives each test a signed-in town with its records uploaded, plus helpers to set meeting counts,
// open the friend tab and find a piece or its box by name. The two transport pointers let a test
// hold back replies and count the requests sent.
class FriendIllustTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // rest would run on a session that never came up.
    if (HasFatalFailure()) return;
    LoadTownWithBalance();
    StandInPopup::Register("MailReward");
    ASSERT_TRUE(testing_support::LoadEnglishTexts());
    Managers::Resource().Load();
    RunFor(3);
    Managers::Tutorial().IsTutorial = false;
    // The server holds the records the game uploaded at its start.
    UploadRecords();
  }
  // Wraps the real transport in the losing one and that in the recording one, so a request passes
  // the recorder first. Each raw pointer is taken before its owner is moved into the next layer;
  // the returned transport owns them both, and they're valid only as long as it lives.
  std::unique_ptr<engine::net::HttpTransport> WrapTransport(std::unique_ptr<engine::net::HttpTransport> curl) override {
    auto losing = std::make_unique<testing_support::LosingTransport>(std::move(curl));
    holder = losing.get();
    auto recording = std::make_unique<testing_support::RecordingTransport>(std::move(losing));
    recorder = recording.get();
    return recording;
  }
  // Resident_001..003 met 3, 5 and 7 times (5, 6 and 7 asked).
  void Meet(int first, int second, int third) {
    // Changes the local records only. The server learns of the new counts when they're uploaded or
    // sent along with a claim.
    auto& friends = Managers::Data().Client_FriendEncycList;
    friends.at(0)->CurrentCount = first;
    friends.at(1)->CurrentCount = second;
    friends.at(2)->CurrentCount = third;
  }
  Popup_Library* Open() {
    Managers::UI().ShowPopup("Library");
    // Waits out the popup's opening frames before the component is used.
    RunFrames(PopupFacility::kShowFrames + 3);
    auto* library = Managers::UI().Popups().Instance("Popup_Library")->GetComponent<Popup_Library>();
    library->OnSelectCategory("Friend");
    return library;
  }
  // The residents' first illustration in full.
  FriendIllustView* Full(Popup_Library* library) {
    // Takes the player's path: the first kind, its first preview, then the illustration. The
    // result is null when no illustration is open, so callers check it or rely on it being there.
    FriendEncycPanel* panel = library->_friendPanel;
    panel->SeletedBox(panel->_nomalBoxList.front().Get());
    panel->SeletedDetailBox(panel->_detailBoxList.front().Get());
    return panel->CurrentIllustView();
  }
  // Matches the name of the piece's game object and gives null when the view has none of that
  // name.
  static FriendIllustImage* Piece(FriendIllustView* view, const std::string& name) {
    for (auto& h : view->_illustImageList)
      if (h->gameObject()->name() == name) return h.Get();
    return nullptr;
  }
  // The boxes are stored by piece, so the search goes through the piece's name. A piece made
  // without a box gives null.
  static Box_FriendIllust* BoxOf(FriendIllustView* view, const std::string& name) {
    for (auto& [piece, box] : view->_friendIllustDict)
      if (piece->gameObject()->name() == name) return box.Get();
    return nullptr;
  }
  // Counts requests sent, not rewards granted, so held and refused claims are included.
  std::size_t Claims() const { return recorder->To("cash/earn?type=CollectFriend").size(); }

  testing_support::LosingTransport* holder = nullptr;
  testing_support::RecordingTransport* recorder = nullptr;
};

TEST_F(FriendIllustTest, PiecesAndBoxesFollowTheirFriendsRecords) {
  // Against 5, 6 and 7 asked, the three counts lie below, exactly at and above the goal.
  Meet(3, 6, 9);
  FriendIllustView* view = Full(Open());
  ASSERT_NE(view, nullptr);
  FriendIllustImage* counting = Piece(view, "Resident_001");
  FriendIllustImage* claimable = Piece(view, "Resident_002");
  FriendIllustImage* over = Piece(view, "Resident_003");
  ASSERT_TRUE(counting && claimable && over);
  // Met 3 of 5: locked look, an overlay filled to 0.6 and translucent, no label, no taps.
  EXPECT_EQ(counting->FieldImage()->sprite, "Illust_Resident_001_Off");
  // 3 met / 5 asked = 0.6.
  EXPECT_FLOAT_EQ(counting->ProgressImage()->FieldImage()->fillAmount, 0.6f);
  EXPECT_FLOAT_EQ(counting->ProgressImage()->FieldImage()->alpha(), 0.6f);
  EXPECT_EQ(counting->RewardLabel(), nullptr);
  EXPECT_FALSE(counting->FieldImage()->raycastTarget);
  EXPECT_EQ(BoxOf(view, "Resident_001")->_rewardTMP->text(), "3/5");
  EXPECT_TRUE(BoxOf(view, "Resident_001")->IsGray());
  EXPECT_FALSE(BoxOf(view, "Resident_001")->IsBlinking());
  // Met as often as asked, or more: a full pulsing overlay, the reward label, taps taken.
  for (FriendIllustImage* piece : {claimable, over}) {
    SCOPED_TRACE(piece->gameObject()->name());
    // The fill stops at 1: the third friend's 9 / 7 would otherwise give about 1.29.
    EXPECT_EQ(piece->ProgressImage()->FieldImage()->fillAmount, 1.0f);
    EXPECT_TRUE(piece->ProgressImage()->IsBlinking());
    ASSERT_NE(piece->RewardLabel(), nullptr);
    EXPECT_EQ(piece->RewardLabel()->text(), "<sprite=1>10");
    EXPECT_TRUE(piece->FieldImage()->raycastTarget);
  }
  EXPECT_TRUE(BoxOf(view, "Resident_002")->IsBlinking());
  // Being claimable doesn't bring the colour back; the box blinks but stays gray while the reward
  // is unclaimed.
  EXPECT_TRUE(BoxOf(view, "Resident_002")->IsGray());
  EXPECT_EQ(BoxOf(view, "Resident_002")->_rewardTMP->text(), "<sprite=1>10");
  EXPECT_EQ(view->BackgroundMaterial(), "GrayColor");
  // A tap on a counting piece does nothing; on its box it shows the toast.
  counting->OnPointerClick(*std::make_unique<engine::ui::PointerEventData>());
  BoxOf(view, "Resident_001")->OnTap();
  // Gives a claim sent by mistake time to reach the recorder before the count is expected to be
  // zero.
  RunFrames(3);
  EXPECT_EQ(Claims(), 0u);
}

TEST_F(FriendIllustTest, AClaimIsGrantedOnceWhileFurtherTapsWaitAndThenTheBarsGrow) {
  // Met four times by the last upload and once since: the server believes one meeting more.
  Meet(4, 0, 0);
  // Uploads the count of four, so the fifth meeting set next is known only to the client.
  UploadRecords();
  Meet(5, 0, 0);
  Popup_Library* library = Open();
  LibraryCategory* tab = library->_categoryDic.at("Friend");
  RunFrames(2);
  // The tab counts over all 41 friends, while the opened illustration counts only its own three.
  EXPECT_EQ(tab->_totalFillTMP->text(), "0/41");
  FriendIllustView* view = Full(library);
  FriendIllustImage* piece = Piece(view, "Resident_001");
  // Holds back the reply so that the waiting state lasts; the local server could otherwise answer
  // before the further taps are made.
  holder->held = {"cash/earn"};
  piece->OnPointerClick(*std::make_unique<engine::ui::PointerEventData>());
  // A held reply means that the server has answered and the client hasn't seen it yet.
  ASSERT_TRUE(RunUntil([&] { return holder->HeldReplies() == 1; }, 5));
  // While the answer is awaited: the record is unchanged and further taps send nothing.
  EXPECT_FALSE(Managers::Data().Client_FriendEncycList.at(0)->HasReward);
  // Taps both the box and the piece, since either can start a claim and both must respect the one
  // already running.
  BoxOf(view, "Resident_001")->OnTap();
  piece->OnPointerClick(*std::make_unique<engine::ui::PointerEventData>());
  RunFrames(5);
  const auto sent = recorder->To("cash/earn?type=CollectFriend");
  // Fatal on purpose, because the next lines read sent[0].
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].url.find("sub_id=1"), std::string::npos) << sent[0].url;
  // The claim carries the friend records itself. The last upload said four of five, so without
  // them the server wouldn't know that the goal was reached.
  EXPECT_NE(sent[0].body.find("Collect_Friend"), std::string::npos);

  holder->ReleaseHeld();
  ASSERT_TRUE(RunUntil([] { return Managers::Data().Client_FriendEncycList.at(0)->HasReward; }, 5));
  // The ledger is the server's side of the grant: 10 more, the same amount as on the label and in
  // the reward popup.
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + 10);
  EXPECT_EQ(piece->FieldImage()->sprite, "Illust_Resident_001");
  // The label is hidden and not destroyed, so it can still be reached after the claim.
  EXPECT_EQ(piece->RewardLabel()->gameObject()->activeSelf(), false);
  EXPECT_FALSE(BoxOf(view, "Resident_001")->IsBlinking());
  EXPECT_EQ(view->_fillTMP->text(), "1/3");
  EXPECT_EQ(tab->_totalFillTMP->text(), "1/41");
  // The popup may be registered before it's shown and shown before its Init, so the wait checks
  // that it exists first and then that a call was recorded.
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("MailReward") && !StandInPopup::Find("MailReward")->initCalls.empty(); }, 2));
  EXPECT_EQ(std::get<0>(StandInPopup::Find("MailReward")->InitArgs<std::vector<RewardData>>(0)),
            (std::vector<RewardData>{{"Dia", "101", "10"}}));
  // Claimed: its box opens the friend card, and no second claim goes out.
  StandInPopup::Find("MailReward")->Close();
  // Lets the reward popup finish closing before the box is tapped again.
  RunFrames(PopupFacility::kHideFrames + 2);
  BoxOf(view, "Resident_001")->OnTap();
  RunFrames(PopupFacility::kShowFrames + UIManager::kShowCallbackFrames + 2);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("FriendInfo"));
  EXPECT_EQ(Claims(), 1u);
}

TEST_F(FriendIllustTest, ARefusedClaimLeavesTheFriendClaimable) {
  StandInPopup::Register("CheckError");
  Meet(5, 0, 0);
  // A friend the server has no price for: the grant is refused.
  Managers::Data().Model_CollectFriendList.at(0).Index = 900;
  // The data row and the player's record get the same new Index, so they still belong together on
  // the client. Both change before the view opens, because it draws from them.
  Managers::Data().Client_FriendEncycList.at(0)->Index = 900;
  FriendIllustView* view = Full(Open());
  FriendIllustImage* piece = Piece(view, "Resident_001");
  piece->OnPointerClick(*std::make_unique<engine::ui::PointerEventData>());
  // Both conditions are needed: IsEarning is also false before a claim starts, and the count alone
  // doesn't show that the refusal has been handled.
  ASSERT_TRUE(RunUntil([&] { return !view->IsEarning() && Claims() == 1; }, 5));
  EXPECT_FALSE(Managers::Data().Client_FriendEncycList.at(0)->HasReward);
  EXPECT_TRUE(piece->ProgressImage()->IsBlinking());
  EXPECT_EQ(Ledger().Balance(account), kStartBalance);
  // The next tap asks again.
  piece->OnPointerClick(*std::make_unique<engine::ui::PointerEventData>());
  // A second request proves that the refusal ended the waiting state; a claim still marked as
  // running would swallow this tap.
  ASSERT_TRUE(RunUntil([&] { return Claims() == 2; }, 5));
}

TEST_F(FriendIllustTest, TheServersRecordsRedrawTheViewWithoutASecondOverlay) {
  Meet(5, 2, 0);
  FriendIllustView* view = Full(Open());
  FriendIllustImage* piece = Piece(view, "Resident_001");
  // Taken while the first piece, at 5 of 5, has both its overlay and its label, so this is the
  // full number of children.
  const std::size_t children = piece->gameObject()->childCount();
  // The server hands back records in which the first friend is claimed and the second complete.
  RecordList<Json_Client_Collect_Friend> copy =
      ParseRecordRows<Json_Client_Collect_Friend>(RecordRowsToJson(Managers::Data().Client_FriendEncycList));
  // The rows went through JSON text and are separate objects. A copy of the list would share its
  // pointers, and this line would change the live record before the dump arrived.
  copy.at(0)->HasReward = true;
  // Exactly the 6 asked of Resident_002, which had 2 when the view was drawn.
  copy.at(1)->CurrentCount = 6;
  Dump dump;
  dump.dump.emplace_back(1, "Collect_Friend", RecordRowsToJson(copy));
  // No frames run before the checks below, so the redraw has to happen within this call.
  Managers::Server()->UpdateDump(dump);
  EXPECT_EQ(piece->gameObject()->childCount(), children);
  EXPECT_EQ(piece->FieldImage()->sprite, "Illust_Resident_001");
  // Hidden but still a child, which is why the child count above doesn't drop.
  EXPECT_FALSE(piece->RewardLabel()->gameObject()->activeSelf());
  FriendIllustImage* second = Piece(view, "Resident_002");
  ASSERT_NE(second->RewardLabel(), nullptr);
  EXPECT_TRUE(second->RewardLabel()->gameObject()->activeSelf());
  EXPECT_EQ(BoxOf(view, "Resident_002")->_rewardTMP->text(), "<sprite=1>10");
  EXPECT_FALSE(BoxOf(view, "Resident_001")->_rewardTMP->gameObject()->activeSelf());
  // Once more: still one overlay and one label each.
  Managers::Server()->UpdateDump(dump);
  // Compares the second piece with the first one's count: now that it's complete, it has the same
  // overlay and label, and the repeated dump added nothing.
  EXPECT_EQ(second->gameObject()->childCount(), children);
}

TEST_F(FriendIllustTest, TheBackKeyStepsFromTheIllustrationToThePreviewsToTheKinds) {
  Popup_Library* library = Open();
  FriendEncycPanel* panel = library->_friendPanel;
  RunFrames(2);
  EXPECT_EQ(panel->_nomalBoxList.front()->_nameTMP->text(), "Residents");
  EXPECT_EQ(panel->_nomalBoxList.at(2)->_nameTMP->text(), "Shoppers") << "kind names go by position";
  ASSERT_NE(Full(library), nullptr);
  PopupHide* back = library->Hider();
  back->Hide();
  // The previews are back at once, while the illustration itself is expected to be gone only after
  // the frames that follow.
  EXPECT_TRUE(panel->_detailView->activeSelf());
  RunFrames(3);
  EXPECT_EQ(panel->CurrentIllustView(), nullptr);
  back->Hide();
  EXPECT_TRUE(panel->_nomalView->activeSelf());
  RunFrames(3);
  // Two steps back have used up the inner views, and the book itself is still open.
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Library"));

  // Twice within two frames of leaving the illustration: the second back key closes the book.
  panel->SeletedBox(panel->_nomalBoxList.front().Get());
  RunFrames(3);
  panel->SeletedDetailBox(panel->_detailBoxList.front().Get());
  // No frame runs between the two calls, so the second one comes while the illustration is still
  // being left. Above, three frames lay between them and the second call led to the kinds.
  back->Hide();
  back->Hide();
  RunFrames(PopupFacility::kHideFrames + 2);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Library"));
}

TEST_F(FriendIllustTest, APieceWithoutABoxTakesNoClaimButShowsItsProgress) {
  Meet(5, 0, 0);
  Popup_Library* library = Open();
  // Makes the illustration directly from its template, because the panel's own path would give no
  // chance to set NotCreateBox before Init builds the boxes.
  engine::GameObject* made = Managers::Resource().Instantiate(fmt::format(FriendIllustView::kTemplate, 1),
                                                               library->_friendPanel->gameObject());
  ASSERT_NE(made, nullptr);
  auto* view = made->GetComponent<FriendIllustView>();
  for (FriendIllustImage* p : made->GetComponentsInChildren<FriendIllustImage>(true))
    if (p->gameObject()->name() == "Resident_001") p->NotCreateBox = true;
  view->Init(false);
  EXPECT_EQ(BoxOf(view, "Resident_001"), nullptr);
  // Only the marked piece goes without a box.
  EXPECT_NE(BoxOf(view, "Resident_002"), nullptr);
  FriendIllustImage* piece = Piece(view, "Resident_001");
  EXPECT_TRUE(piece->ProgressImage()->IsBlinking());
  // The piece is complete at 5 of 5 and pulses, so the missing box is what keeps this tap from
  // sending a claim.
  piece->OnPointerClick(*std::make_unique<engine::ui::PointerEventData>());
  RunFrames(5);
  EXPECT_EQ(Claims(), 0u);
}

TEST_F(FriendIllustTest, TheFriendCardShowsCelebritiesSmallerAndResidentsWithTheirLevel) {
  Managers::UI().ShowPopup("FriendInfo");
  RunFrames(PopupFacility::kShowFrames + 2);
  auto* card = Managers::UI().Popups().Instance("Popup_FriendInfo")->GetComponent<Popup_FriendInfo>();
  ASSERT_NE(card, nullptr);
  // One card is filled again and again in this test, so each Init must also undo what the friend
  // before it left behind.
  card->Init(10);  // Celeb_001
  EXPECT_EQ(card->_charImage->transform().localScale().x, 0.7f);
  EXPECT_FALSE(card->_levelPanel->activeSelf());
  EXPECT_EQ(card->_nameTMP->text(), "Chef Miso");
  // Set before Init, which is when the card takes over the level.
  Managers::Data().Client_ResidentList.at(0)->Level = 4;
  card->Init(1);  // Resident_001
  // Back to full size after the celebrity's 0.7.
  EXPECT_EQ(card->_charImage->transform().localScale().x, 1.0f);
  EXPECT_TRUE(card->_levelPanel->activeSelf());
  EXPECT_EQ(card->_levelTMP->text(), "4");
  EXPECT_FALSE(card->_supportTMP->gameObject()->activeSelf());
  card->Init(5);  // Resident_005: a supporter's credit line
  EXPECT_TRUE(card->_supportTMP->gameObject()->activeSelf());
  card->Init(27);  // Fairy_001
  // The level panel shown for the residents has to be hidden again for a fairy.
  EXPECT_FALSE(card->_levelPanel->activeSelf());
}

}  // namespace
