// The account and support popups: the deletion behind its typed number, the contact topics and the
// community link, the review gift on resume, the sponsors' list and gift, and the friend invite.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/support/Box_InviteFriend.h"
#include "account/support/Popup_Contact.h"
#include "account/support/Popup_DeleteAccount.h"
#include "account/support/Popup_InviteFriend.h"
#include "account/support/Popup_RedavadoSponsor.h"
#include "account/support/Popup_Review.h"
#include "account/support/UI_InviteFriend.h"
#include "core/PopupFixture.h"
#include "engine/animation/Animator.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/json/Json.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITree.h"
#include "engine/platform/ShareSheet.h"
#include "engine/random/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/BootSettings.h"
#include "server/EventLogic.h"
#include "server/OxtelService.h"
#include "server/http/HttpManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

namespace {

using engine::net::MemoryTransport;

// Drives the account and support popups through their real managers, with an in-memory transport
// in place of the network. SetUp installs the transport, the default replies and the English
// texts. A test then enters the town, opens a popup with Show and presses or calls it. Requests
// and their replies move on only as frames run, so the number of frames between a press and a
// check is part of what is tested. The checks read the popup's own fields, the transport's request
// log, the list of opened URLs and the player's row.
class SupportPopupsTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    auto t = std::make_unique<MemoryTransport>();
    // The plain pointer has to be taken before the move below, since the unique_ptr is empty
    // afterwards.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::Init();
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    // Registered under this name so that an error popup can really open in these tests and
    // Visible("CheckError") can tell a reported refusal from a silent one.
    StandInPopup::Register("CheckError");
    // Default answers for tests that need no special one. A test that wants a refusal calls Reply
    // again for the same path, and its answer takes the place of this one.
    mem->Reply("cash/earn", 200, R"({"response":{}})");
    mem->Reply("player/info", 200, R"({"response":{"player_cash":{"cash":550}}})");
    ASSERT_TRUE(BootSettings::Load());
    // The shipped English texts.
    auto texts = engine::Engine::Get().resources.LoadText("locale/English.json");
    ASSERT_TRUE(texts);
    std::map<std::string, std::string> dict;
    ASSERT_TRUE(engine::json::FromJson(*texts, dict));
    // Copied entry by entry, so a code already in the dictionary is overwritten and codes missing
    // from the file stay. The popups' labels can then be compared with English wording.
    for (auto& [code, text] : dict) OxtelService::codeDict[code] = text;
  }
  void TearDown() override {
    // The transport goes before the base class tears down the rest. From here on mem must not be
    // used.
    engine::net::Http::SetTransport(nullptr);
    ScreenTest::TearDown();
  }

  // Opens a popup by its short name, waits out the show animation with two frames to spare, and
  // looks the instance up under the "Popup_" prefix, so "Review" is found as "Popup_Review". It
  // returns null when no instance exists or the instance lacks a P, so callers assert on the
  // result before using it.
  template <class P>
  P* Show(const std::string& name) {
    Managers::UI().ShowPopup(name);
    RunFrames(PopupFacility::kShowFrames + 2);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_" + name);
    return go ? go->GetComponent<P>() : nullptr;
  }
  static bool Visible(const std::string& name) { return Managers::UI().IsPopupVisible(name); }
  // The list of opened URLs can already hold earlier entries, so tests take this count before a
  // press and compare the growth, not the total.
  static std::size_t UrlCount() { return engine::Application::OpenedURLs().size(); }
  // Sends the app to the background and back with no frame run in between, so whatever a resume
  // starts has been started when this returns, but no frame has yet moved it on.
  void Resume() {
    registry().OnApplicationPause(true);
    registry().OnApplicationPause(false);
  }

  // Not owned: the transport belongs to Http once SetUp has handed it over. Valid between SetUp
  // and TearDown only.
  MemoryTransport* mem = nullptr;
};

// ---- deletion

TEST_F(SupportPopupsTest, TheConfirmButtonWorksOnlyForTheExactNumberAndTheInputTakesFourCharacters) {
  EnterTown();
  // Each scripted value becomes one digit of the number: 0.0 gives 0, 0.45 gives 4, 0.0 gives 0
  // and 0.95 gives 9, so "0409". The leading zero shows that the number is kept as text.
  engine::Random::Script({0.0f, 0.45f, 0.0f, 0.95f});
  auto* popup = Show<Popup_DeleteAccount>("DeleteAccount");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_password, "0409") << "leading zeros stay";
  EXPECT_EQ(popup->_passwordTMP->text(), "0409");
  engine::ui::InputField* field = popup->_enterField.Get();
  ASSERT_NE(field, nullptr);
  auto* image = popup->_confirmBtn->GetComponent<engine::ui::Image>();
  struct Case {
    // What is put into the field, what the field holds after its four-character limit, and whether
    // that enables the button.
    const char* typed;
    const char* kept;
    bool enabled;
  };
  // The comparison is of text, not of value: "409" stays disabled against "0409". "04091" is cut
  // to "0409" by the field and so enables the button. The cases share one popup, so the last one
  // also checks that a match followed by a wrong number disables the button again.
  for (const Case c : {Case{"", "", false}, Case{"040", "040", false}, Case{"0408", "0408", false},
                       Case{"409", "409", false}, Case{"0409", "0409", true}, Case{"04091", "0409", true},
                       Case{"1234", "1234", false}}) {
    field->SetText(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.typed;
    EXPECT_EQ(popup->IsConfirmEnabled(), c.enabled) << c.typed;
    // _btns holds the disabled picture at 0 and the enabled one at 1, so the look must change
    // together with IsConfirmEnabled.
    EXPECT_EQ(image->sprite, popup->_btns[c.enabled ? 1 : 0]) << c.typed;
    EXPECT_EQ(popup->_enteredTMP->text(), c.kept) << c.typed;
  }
  field->SetText("1234");
  // Called directly, past the disabled button, so that the check inside Confirm itself is tested:
  // no request and no touch block.
  popup->Confirm();
  RunFrames(2);
  EXPECT_EQ(mem->CountTo("auth/resign"), 0) << "a wrong number sends nothing";
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
}

TEST_F(SupportPopupsTest, EachOpeningDrawsANewNumber) {
  EnterTown();
  // Other draws of the opening (the popup's cat) take scripted values too: every value is the same.
  engine::Random::Script(std::vector<float>(12, 0.1f));
  auto* first = Show<Popup_DeleteAccount>("DeleteAccount");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_password, "1111");
  // Typed so that the second opening has something to clear: if the text stayed, the empty-input
  // check below would fail.
  first->_enterField->SetText("1111");
  first->Hide();
  // The first popup must finish hiding before the same name is shown again.
  RunFrames(PopupFacility::kHideFrames + 2);
  engine::Random::Script(std::vector<float>(12, 0.95f));
  auto* second = Show<Popup_DeleteAccount>("DeleteAccount");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->_password, "9999");
  EXPECT_EQ(second->_passwordTMP->text(), "9999");
  EXPECT_TRUE(second->_enterField->text().empty());
  EXPECT_FALSE(second->IsConfirmEnabled()) << "the input starts empty";
}

TEST_F(SupportPopupsTest, AnAcceptedDeletionWipesPreferencesAndCachedTextsAndReturnsToTheTitle) {
  EnterTown();
  // A preference and a cache file are planted first, since without them the checks that they are
  // gone would pass even if nothing were wiped.
  engine::PlayerPrefs::SetInt("TermsofUse", 1);
  engine::FileSystem& files = engine::Engine::Get().files;
  ASSERT_TRUE(files.CreateDirectory(engine::Application::persistentDataPath() + "/LocaleData"));
  ASSERT_TRUE(files.WriteAllText(OxtelService::LocaleCachePath(), "{}"));
  mem->Reply("auth/resign", 200, R"({"response":{}})");
  engine::Random::Script(std::vector<float>(12, 0.5f));
  auto* popup = Show<Popup_DeleteAccount>("DeleteAccount");
  ASSERT_NE(popup, nullptr);
  popup->_enterField->SetText("5555");
  popup->Confirm();
  // Checked before any frame runs, so the block has to be set by Confirm itself and not by the
  // reply.
  EXPECT_TRUE(Managers::Game().IsTouchBlock()) << "touches are blocked while the server answers";
  RunFrames(2);
  ASSERT_EQ(mem->CountTo("auth/resign"), 1);
  EXPECT_TRUE(mem->RequestsTo("auth/resign")[0].form.empty());
  EXPECT_TRUE(LogContains("Success Resign"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TermsofUse"));
  EXPECT_FALSE(files.Exists(OxtelService::LocaleCachePath()));
  EXPECT_TRUE(OxtelService::newID);
  // The wipe is done within the two frames above, but the change to the title scene needs more
  // time.
  RunFor(5);
  EXPECT_EQ(Managers::Scene().CurrentSceneType, SceneType::Title);
}

TEST_F(SupportPopupsTest, ARefusedDeletionKeepsEverythingOpensTheErrorAndLiftsTheTouchBlock) {
  EnterTown();
  engine::PlayerPrefs::SetInt("TermsofUse", 1);
  engine::FileSystem& files = engine::Engine::Get().files;
  ASSERT_TRUE(files.CreateDirectory(engine::Application::persistentDataPath() + "/LocaleData"));
  ASSERT_TRUE(files.WriteAllText(OxtelService::LocaleCachePath(), "{}"));
  // The same set-up as the accepted case with only the reply changed, so whatever is kept below is
  // kept because of the refusal.
  mem->Reply("auth/resign", 500, R"({"message":"down"})");
  engine::Random::Script(std::vector<float>(12, 0.5f));
  auto* popup = Show<Popup_DeleteAccount>("DeleteAccount");
  ASSERT_NE(popup, nullptr);
  popup->_enterField->SetText("5555");
  popup->Confirm();
  RunFrames(4);
  EXPECT_TRUE(LogContains("Fail Resign"));
  EXPECT_TRUE(Visible("CheckError"));
  // The block set by Confirm has to be lifted on this path too, or the player could not touch the
  // error popup.
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TermsofUse"), 1);
  EXPECT_TRUE(files.Exists(OxtelService::LocaleCachePath()));
  EXPECT_EQ(Managers::Scene().CurrentSceneType, SceneType::Main);
}

// ---- contact

TEST_F(SupportPopupsTest, MailTopicsOpenTheSupportMailAndOtherCodesSendNothing) {
  EnterTown().Name_Player = "Mochi";
  auto* popup = Show<Popup_Contact>("Contact");
  ASSERT_NE(popup, nullptr);
  const std::string head = "mailto:" + BootSettings::Get().supportAddress + "?subject=";
  struct Case {
    const char* code;
    const char* subject;  // escaped; empty: no mail
  };
  for (const Case c : {Case{"ContactUs_0001", "Bug%20report%20%28Morvantle%29"},
                       Case{"ContactUs_0002", "Payment%20question%20%28Morvantle%29"},
                       Case{"ContactUs_0003", "Account%20and%20data%20%28Morvantle%29"},
                       Case{"ContactUs_0004", "Suggestion%20%28Morvantle%29"},
                       Case{"ContactUs_0006", "Other%20questions%20%28Morvantle%29"},
                       Case{"ContactUs_0005", ""}, Case{"ContactUs_0007", ""}, Case{"", ""}}) {
    // Taken anew for each case, because the mails of earlier cases remain in the list.
    const std::size_t before = UrlCount();
    popup->OnContact(c.code);
    if (*c.subject == '\0') {
      EXPECT_EQ(UrlCount(), before) << c.code;
      continue;
    }
    ASSERT_EQ(UrlCount(), before + 1) << c.code;
    const std::string& url = engine::Application::OpenedURLs().back();
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix
    // check. The body's content after "&body=" is not compared.
    EXPECT_EQ(url.rfind(head + c.subject + "&body=", 0), 0u) << url;
    // In a mailto link a plus sign is a literal plus, not a space, so spaces must be written as
    // %20.
    EXPECT_EQ(url.find('+'), std::string::npos) << url;
  }
  EXPECT_TRUE(Visible("Contact")) << "the popup stays open";
}

TEST_F(SupportPopupsTest, TheTopicButtonsAndTheCommunityButtonReachTheirLinks) {
  EnterTown();
  ASSERT_NE(Show<Popup_Contact>("Contact"), nullptr);
  std::size_t before = UrlCount();
  ASSERT_TRUE(engine::ui::Press("Popup_Contact/Container/Btn_ContactUs_0004"));
  ASSERT_EQ(UrlCount(), before + 1);
  EXPECT_NE(engine::Application::OpenedURLs().back().find("Suggestion%20%28Morvantle%29"), std::string::npos);
  before = UrlCount();
  ASSERT_TRUE(engine::ui::Press("Popup_Contact/Container/Btn_Discord"));
  ASSERT_EQ(UrlCount(), before + 1);
  EXPECT_EQ(engine::Application::OpenedURLs().back(), BootSettings::Get().communityLink);
  // Without this, the comparison above would also hold for an empty setting.
  EXPECT_FALSE(BootSettings::Get().communityLink.empty());
}

// ---- review

TEST_F(SupportPopupsTest, TheReviewButtonOpensTheStorePage) {
  EnterTown();
  // The store page comes from the service data's update_url, so the test sets its own value to
  // recognise it in the opened URL and in the log line.
  OxtelService::ServiceData.provider.update_url = "https://store.test/cattown";
  auto* popup = Show<Popup_Review>("Review");
  ASSERT_NE(popup, nullptr);
  popup->OnReview();
  EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://store.test/cattown");
  EXPECT_TRUE(LogContains("!!! Review URL : https://store.test/cattown"));
  auto* canvas = popup->gameObject()->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingOrder, 15);
}

TEST_F(SupportPopupsTest, ResumingWhileTheReviewShowsClaimsTheGiftOneRequestAtATime) {
  Json_Client_Player& player = EnterTown();
  player.IsReview = false;
  // The delay keeps the first request unanswered while the second resume arrives.
  mem->SetDelayFrames(5);
  ASSERT_NE(Show<Popup_Review>("Review"), nullptr);
  Resume();
  Resume();  // back again before the server answered
  const auto calls = mem->RequestsTo("cash/earn");
  ASSERT_EQ(calls.size(), 1u) << "one request while the first waits";
  EXPECT_EQ(calls[0].url, "http://game.test/cash/earn?type=Review&sub_id=0");
  // The player's row travels as a JSON string inside the body, so its quotes are escaped there.
  // The flag is already true in the sent copy while the live row is still false.
  EXPECT_NE(calls[0].body.find("\\\"IsReview\\\":true"), std::string::npos) << calls[0].body;
  EXPECT_FALSE(player.IsReview) << "the live row waits for the server";
  // One frame more than the delay of five, so the reply has arrived and been handled.
  RunFrames(6);
  EXPECT_TRUE(player.IsReview);
  EXPECT_TRUE(Visible("Review")) << "the popup stays open after the gift";

  Resume();  // the popup still shows: the gift is asked for again
  // IsReview is true by now, yet a second request goes out: a resume depends on the popup showing
  // and on no request waiting, not on the flag.
  EXPECT_EQ(mem->CountTo("cash/earn"), 2);
}

TEST_F(SupportPopupsTest, ResumingWithoutAReviewPopupClaimsNothingAndARefusedGiftLeavesTheFlag) {
  Json_Client_Player& player = EnterTown();
  player.IsReview = false;
  // The flag is false here, so it is only the closed popup that keeps this resume from asking for
  // the gift.
  Resume();
  RunFrames(2);
  EXPECT_EQ(mem->CountTo("cash/earn"), 0);

  mem->Reply("cash/earn", 422, R"({"message":"refused"})");
  ASSERT_NE(Show<Popup_Review>("Review"), nullptr);
  Resume();
  RunFrames(4);
  EXPECT_EQ(mem->CountTo("cash/earn"), 1);
  EXPECT_FALSE(player.IsReview);
  EXPECT_TRUE(Visible("CheckError"));
}

TEST_F(SupportPopupsTest, TheReviewOpensOnlyForAPlayerWhoHasNotReviewed) {
  Json_Client_Player& player = EnterTown();
  player.IsReview = true;
  Managers::Game().OnReview();
  RunFrames(3);
  EXPECT_FALSE(Visible("Review"));
  player.IsReview = false;
  Managers::Game().OnReview();
  RunFrames(3);
  EXPECT_TRUE(Visible("Review"));
}

// ---- sponsors

TEST_F(SupportPopupsTest, TheSponsorsAreListedInTheResourcesOrder) {
  EnterTown();
  // Read separately from the popup, so the list is compared with the resource's own rows and
  // order.
  const std::vector<Json_RedavadoSponsor> rows = Popup_RedavadoSponsor::ReadSponsors();
  ASSERT_FALSE(rows.empty());
  auto* popup = Show<Popup_RedavadoSponsor>("RedavadoSponsor");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_supTMP->text(), "<Our supporters>");
  ASSERT_EQ(popup->_content->childCount(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(popup->_content->child(i)->GetComponent<engine::ui::Text>()->text(), rows[i].ID) << i;
  // The trophy character's height is read only after a second has passed, when it has reached its
  // resting place.
  RunFor(1);
  EXPECT_FLOAT_EQ(popup->_trophyCharacter->transform().localPosition().y, -70.0f);
}

TEST_F(SupportPopupsTest, TheSponsorGiftIsAskedOnceAndMarkedOnlyWhenAccepted) {
  Json_Client_Player& player = EnterTown();
  player.RedavadoSponsorBonusGranted = false;
  mem->SetDelayFrames(5);
  auto* popup = Show<Popup_RedavadoSponsor>("RedavadoSponsor");
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->_diamondBox->activeSelf());
  EXPECT_FALSE(popup->_diamondUI->activeSelf());
  // The press waits two frames before it sends. One frame later the count is therefore still 0.
  popup->GetDiamond();
  RunFrames(1);
  EXPECT_EQ(mem->CountTo("cash/earn"), 0) << "the gift is asked two frames later";
  // This press falls in the wait before any request exists, so the guard has to start with the
  // first press and not with the request.
  popup->GetDiamond();  // a second press while the first is under way
  // Four frames have now passed since the first press: enough for the request to go out, too few
  // for its delayed reply, so the flag must still be false.
  RunFrames(3);
  const auto calls = mem->RequestsTo("cash/earn");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].url, "http://game.test/cash/earn?type=TumblbergReward&sub_id=0");
  EXPECT_NE(calls[0].body.find("\\\"RedavadoSponsorBonusGranted\\\":true"), std::string::npos);
  EXPECT_FALSE(player.RedavadoSponsorBonusGranted);
  RunFrames(6);
  EXPECT_TRUE(player.RedavadoSponsorBonusGranted);
  EXPECT_FALSE(popup->_diamondBox->activeSelf());
  EXPECT_TRUE(popup->_diamondUI->activeSelf());

  popup->OnHide();
  RunFrames(3);
  auto* again = Show<Popup_RedavadoSponsor>("RedavadoSponsor");
  ASSERT_NE(again, nullptr);
  // The new opening takes the button's state from the player's flag, which the accepted gift has
  // set.
  EXPECT_FALSE(again->_diamondBox->activeSelf()) << "no gift button once received";
}

TEST_F(SupportPopupsTest, ARefusedSponsorGiftKeepsTheButtonForALaterTry) {
  Json_Client_Player& player = EnterTown();
  player.RedavadoSponsorBonusGranted = false;
  mem->Reply("cash/earn", 422, R"({"message":"refused"})");
  auto* popup = Show<Popup_RedavadoSponsor>("RedavadoSponsor");
  ASSERT_NE(popup, nullptr);
  popup->GetDiamond();
  RunFrames(5);
  EXPECT_EQ(mem->CountTo("cash/earn"), 1);
  EXPECT_FALSE(player.RedavadoSponsorBonusGranted);
  // After a refusal the gift button remains and the received sign stays hidden, the reverse of the
  // accepted case.
  EXPECT_TRUE(popup->_diamondBox->activeSelf());
  EXPECT_FALSE(popup->_diamondUI->activeSelf());
}

// A one-time gift the server says it paid before (a second press or a second resume after the first
// was paid, a reply a cut lost) is the player's: marked, with no error popup. Any other refusal
// leaves it unmarked, with the popup.
TEST_F(SupportPopupsTest, AGiftTheServerPaidBeforeIsTakenAsPaidWithNoErrorPopup) {
  Json_Client_Player& player = EnterTown();
  struct Case {
    const char* reply;
    bool paid;
  };
  // Both replies carry status 409, so only the message can tell a gift already paid from one
  // refused.
  for (const Case& c : {Case{R"({"message":"ALREADY_CLAIMED"})", true}, Case{R"({"message":"NOT_EARNED"})", false}}) {
    SCOPED_TRACE(c.reply);
    mem->Reply("cash/earn", 409, c.reply);
    player.RedavadoSponsorBonusGranted = false;
    player.IsReview = false;
    // The transport's count runs on over both cases, so each case measures from here.
    const int asked = mem->CountTo("cash/earn");
    auto* sponsors = Show<Popup_RedavadoSponsor>("RedavadoSponsor");
    ASSERT_NE(sponsors, nullptr);
    sponsors->GetDiamond();
    RunFrames(5);
    EXPECT_EQ(player.RedavadoSponsorBonusGranted, c.paid);
    EXPECT_EQ(sponsors->_diamondBox->activeSelf(), !c.paid);
    EXPECT_EQ(Visible("CheckError"), !c.paid);
    // Clears the error popup of a refused case as well. Left open, it would spoil the next check
    // that expects none.
    Managers::UI().ForcedHideAllPopup();
    RunFrames(PopupFacility::kHideFrames + 1);

    ASSERT_NE(Show<Popup_Review>("Review"), nullptr);
    Resume();
    RunFrames(4);
    EXPECT_EQ(player.IsReview, c.paid);
    EXPECT_EQ(Visible("CheckError"), !c.paid);
    // One request for the sponsor gift and one for the review gift, with no automatic repeat after
    // a 409.
    EXPECT_EQ(mem->CountTo("cash/earn"), asked + 2);
    Managers::UI().ForcedHideAllPopup();
    RunFrames(PopupFacility::kHideFrames + 1);
  }
}

TEST_F(SupportPopupsTest, ClosingTheSponsorsSetsTheCloseStateAndClosesOnce) {
  EnterTown();
  auto* popup = Show<Popup_RedavadoSponsor>("RedavadoSponsor");
  ASSERT_NE(popup, nullptr);
  engine::TouchInjector::BackKey();
  RunFrames(1);
  // The close state is set within one frame of the back key, while the popup itself goes away over
  // the next few frames.
  EXPECT_TRUE(popup->_panelAnimator->GetBool("IsClose"));
  RunFrames(3);
  EXPECT_FALSE(Visible("RedavadoSponsor"));
}

// ---- friend invite

TEST_F(SupportPopupsTest, TheInviteCountAlwaysReadsZeroAndNoCellIsMade) {
  EnterTown();
  auto* popup = Show<Popup_InviteFriend>("InviteFriend");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_inviteCountTMP->text(), "Friends invited : 0");
  // Building the list again by hand must neither add cells nor change the count.
  popup->CreateBox();
  popup->Init();
  EXPECT_EQ(popup->_inviteCountTMP->text(), "Friends invited : 0");
  EXPECT_EQ(popup->_content->childCount(), 0u);

  Box_InviteFriend* box = popup->_boxTemplate.Get();
  ASSERT_NE(box, nullptr);
  // Filled in first, so that the empty texts and the missing picture below are shown to be the
  // work of Init.
  box->_nameTMP->SetText("x");
  box->_icon->sprite = "Icon";
  box->Init();
  EXPECT_TRUE(box->_nameTMP->text().empty());
  EXPECT_TRUE(box->_reqTMP->text().empty());
  EXPECT_FALSE(box->_icon->HasSprite());
  EXPECT_TRUE(box->_isInteractable);
  EXPECT_EQ(box->_buttonImage->sprite, box->_greenButton);
}

TEST_F(SupportPopupsTest, EachInvitePressAsksForTheLinkAndOpensTheShareSheet) {
  EnterTown();
  mem->Reply("friend/invite_link", 200, R"({"response":{"link":"https://cattown.invalid/invite/AB12"}})");
  auto* popup = Show<Popup_InviteFriend>("InviteFriend");
  ASSERT_NE(popup, nullptr);
  const std::size_t before = engine::platform::ShareSheet::Shared().size();
  // One press through the button and one direct call, with no frame between them. Unlike the
  // gifts, invites are not held to one at a time, so two requests and two share sheets follow.
  ASSERT_TRUE(engine::ui::Press("Popup_InviteFriend/Container/Btn_Invite"));
  popup->OnInvite();
  RunFrames(4);
  EXPECT_EQ(mem->CountTo("friend/invite_link"), 2);
  EXPECT_TRUE(mem->RequestsTo("friend/invite_link")[0].form.empty());
  const auto& shared = engine::platform::ShareSheet::Shared();
  ASSERT_EQ(shared.size(), before + 2);
  EXPECT_EQ(shared.back().subject, "Invite Friend");
  EXPECT_EQ(shared.back().url, "https://cattown.invalid/invite/AB12");
  // The link is also kept in EventLogic, besides being passed to the share sheet.
  EXPECT_EQ(EventLogic::InviteLink, "https://cattown.invalid/invite/AB12");
  EXPECT_TRUE(Visible("InviteFriend"));
}

TEST_F(SupportPopupsTest, TheBackKeyClosesTheInviteOnce) {
  EnterTown();
  auto* popup = Show<Popup_InviteFriend>("InviteFriend");
  ASSERT_NE(popup, nullptr);
  int closes = 0;
  Managers::UI().HidePopupEventQueue.push_back([&] { ++closes; });
  // Two callbacks are queued because each close takes one. A second close would run the other and
  // bring the count to 2, which a single entry could not show.
  Managers::UI().HidePopupEventQueue.push_back([&] { ++closes; });
  engine::TouchInjector::BackKey();
  RunFrames(1);
  // The second back key arrives one frame into closing, when the popup is already on its way out.
  engine::TouchInjector::BackKey();
  RunFrames(3);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Visible("InviteFriend"));
  // The callback still queued holds a reference to the local closes, so it must be removed before
  // the test returns.
  Managers::UI().HidePopupEventQueue.clear();
}

TEST_F(SupportPopupsTest, TheMainScreenInviteButtonNeverShows) {
  auto* go = engine::GameObject::Create("UI_InviteFriend");
  auto* button = go->AddComponent<UI_InviteFriend>();
  button->_popupName = "InviteFriend";
  RunFrames(1);
  EXPECT_FALSE(go->activeSelf()) << "hidden when created";
  // Enabling the object again must hide it again, so the hiding is tied to each enabling and not
  // just to creation.
  go->SetActive(true);
  RunFrames(1);
  EXPECT_FALSE(go->activeSelf()) << "hidden whenever enabled";
  EXPECT_FALSE(button->IsActivated());
  EXPECT_FALSE(Visible("InviteFriend"));
}

}  // namespace
