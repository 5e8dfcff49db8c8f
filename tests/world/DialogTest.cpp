// The conversation panel: typing, taps, pause lines, choices and the close hooks; the partner's
// greeting and the talk of characters without lines of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITree.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "support/SoundProbe.h"
#include "world/CharacterFixture.h"
#include "world/DialogManager.h"
#include "world/characters/Partner.h"
#include "world/dialog/DialogController.h"
#include "world/dialog/DialogPanel.h"

namespace {

using testing_support::CharacterTest;

// Puts the text first, since most lines need nothing else, and reorders the values into the field
// order of DialogData. The speaker's name is N throughout, so a panel showing another name must
// have taken it from elsewhere.
DialogData Line(std::string text, int speaker = 0, bool pause = false, std::string content = {},
                std::string character = {}, std::string emotion = {}) {
  return DialogData{std::move(content), speaker, std::string(1, 'N'), std::move(character), pause,
                    std::move(emotion), std::move(text)};
}

// Builds the panel on a canvas of its own and drives it both ways, through taps on the controls
// and through direct calls to DialogManager. The hooks and lines live in the manager, so each test
// sets those it needs before relying on them.
class DialogTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    LoadTable("CharGreeting", Managers::Data().Model_CharGreetingtList);
    LoadTable("CharTalk", Managers::Data().Model_CharTalkList);
    testing_support::EnsureAudio();
    // The canvas must carry this name, because Tap builds the paths of the controls from it.
    auto* go = engine::GameObject::Create(DialogManager::kCanvasName);
    go->AddComponent<engine::ui::RectTransform>()->StretchToParent();
    go->AddComponent<engine::ui::Canvas>()->sortingOrder = 50;
    go->AddComponent<engine::ui::GraphicRaycaster>();
    panel = go->AddComponent<DialogPanel>();
    // The panel needs a frame to start before the tests read its parts.
    RunFrames(1);
  }

  DialogManager& dialog() { return Managers::Dialog(); }
  std::string Text(int place) { return panel->Speakers[static_cast<std::size_t>(place)].DialogueTMP->text(); }
  bool Shown(int place) { return panel->SpeakerObjects[static_cast<std::size_t>(place)]->activeSelf(); }
  bool ArrowShown(int place) { return panel->Speakers[static_cast<std::size_t>(place)].Arrow->activeSelf(); }
  bool TouchPanelShown() { return panel->_touchPanel->activeSelf(); }
  // Lists the visible buttons in the order of ButtonId, so the expected lists must follow that
  // order too.
  std::vector<std::string> ShownButtons() {
    std::vector<std::string> out;
    for (int i = 0; i < DialogPanel::kButtonCount; ++i)
      if (panel->Button(static_cast<DialogPanel::ButtonId>(i))->activeSelf())
        out.emplace_back(DialogPanel::ButtonNames()[static_cast<std::size_t>(i)]);
    return out;
  }
  static int SoundsPlaying(const char* clip) { return testing_support::SoundsPlaying(clip); }
  // Returns whether the press reached a control, which lets a test stop when the control is
  // missing or cannot be pressed.
  static bool Tap(const std::string& control) {
    return static_cast<bool>(engine::ui::Press(std::string(DialogManager::kCanvasName) + "/" + control));
  }
  static bool TapPanel() { return Tap("Touch Panel"); }

  DialogPanel* panel = nullptr;
};

TEST_F(DialogTest, LinesTypeAWordAtATimeATapCompletesThemAndTheChoicesFollowTheLastLine) {
  int travels = 0, hided = 0, enabled = 0;
  DialogManager& d = dialog();
  d.CurrentDialogs = {Line("one two three", 0), Line("four five", 1)};
  // Without this flag the choices would not follow the last line. Closing the dialog turns it off
  // again, so it has to be set for each conversation.
  d.EnableChooseUI = true;
  d.eTravel = [&] { ++travels; };
  d.eButtonEnabled = [&] { ++enabled; };
  d.eHided = [&] { ++hided; };
  d.Play();
  EXPECT_TRUE(TouchPanelShown());
  EXPECT_FALSE(Managers::UI().IsMainUIActivated);
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  // The first word is there as soon as Play returns; the later words come with time, the second
  // within 0.09 seconds.
  EXPECT_EQ(Text(0), "one ");
  EXPECT_GE(SoundsPlaying("Effect_Text"), 1);
  RunFor(0.09);
  EXPECT_EQ(Text(0), "one two ");
  EXPECT_TRUE(d.IsTyping());
  EXPECT_FALSE(ArrowShown(0));

  // A tap while typing shows the whole line, without the button sound.
  ASSERT_TRUE(TapPanel());
  EXPECT_FALSE(d.IsTyping());
  EXPECT_EQ(Text(0), "one two three");
  EXPECT_TRUE(ArrowShown(0));
  EXPECT_EQ(SoundsPlaying("Effect_Button"), 0);
  // Long enough for the remaining words, had the typing gone on behind the completed line.
  RunFor(0.3);
  EXPECT_EQ(Text(0), "one two three") << "the stopped typing adds nothing";

  ASSERT_TRUE(TapPanel());
  // The button sound belongs to the tap that moves on, not to the one that completes a line.
  EXPECT_EQ(SoundsPlaying("Effect_Button"), 1);
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(1));
  RunFor(0.5);
  EXPECT_EQ(Text(1), "four five");
  EXPECT_TRUE(ArrowShown(1));

  // After the last line: the choices with a hook, and cancel; touches blocked for 0.2 s.
  ASSERT_TRUE(TapPanel());
  EXPECT_TRUE(d.IsButtonEnabled());
  // Travel is offered because eTravel is set, and cancel appears without a hook. eHided and
  // eButtonEnabled are notices and bring no button.
  EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"TravelBtn", "CancleBtn"}));
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  // Looks at both sides of the 0.2 second block: at 0.15 the hook has not run, at 0.25 it has run
  // and touches are free.
  RunFor(0.15);
  EXPECT_EQ(enabled, 0);
  RunFor(0.1);
  EXPECT_EQ(enabled, 1);
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  ASSERT_TRUE(TapPanel());
  EXPECT_EQ(Text(1), "four five") << "taps on the panel wait for a choice";
  EXPECT_TRUE(d.IsButtonEnabled());

  ASSERT_TRUE(Tap("Buttons/TravelBtn"));
  EXPECT_EQ(travels, 1);
  // A choice closes the dialog after running its own hook, so the close hook fires here too.
  EXPECT_EQ(hided, 1);
  EXPECT_FALSE(TouchPanelShown());
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(ShownButtons().empty());
  EXPECT_FALSE(d.EnableChooseUI);
  EXPECT_FALSE(d.eButtonEnabled);
  EXPECT_TRUE(d.eTravel) << "the travel hook lives until the next greeting";
  EXPECT_FALSE(d.eHided) << "the close hook runs once";
}

// Play gives up before it touches the screen: the main UI stays, no panel opens, and the close
// hook does not run because nothing was opened.
TEST_F(DialogTest, WithoutLinesOnlyTheWarningIsWritten) {
  int hided = 0;
  dialog().CurrentDialogs.clear();
  dialog().eHided = [&] { ++hided; };
  dialog().Play();
  EXPECT_TRUE(LogContains(DialogManager::kNoLinesWarning));
  EXPECT_FALSE(TouchPanelShown());
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Managers::UI().IsMainUIActivated);
  EXPECT_EQ(hided, 0);
}

// A pause line hands control to the tutorial: the panel hides, the tutorial count goes up by one,
// and the line is shown after Resume.
TEST_F(DialogTest, APauseLineWaitsForResumeAndSkipRunsToTheNextPause) {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  DialogManager& d = dialog();
  d.CurrentDialogs = {Line("a", 0, false, "Tutorial_01_Content_00"), Line("b", 1, true), Line("c", 0)};
  d.Play();
  EXPECT_EQ(panel->Speakers[0].NameTMP->text(), "???");
  EXPECT_TRUE(tutorial.IsTutorialSkipShown) << "a plain line follows: the skip button is on";
  const int before = tutorial.NextTutorialCount();
  // Lets the single word finish, so that the following Next moves on and is not spent on
  // completing the text.
  RunFor(0.2);
  d.Next();
  EXPECT_FALSE(TouchPanelShown()) << "the pause line hides the panel";
  EXPECT_FALSE(Shown(0));
  EXPECT_EQ(tutorial.NextTutorialCount(), before + 1);
  EXPECT_EQ(d.DialogIndex(), 1);
  // The mark is cleared in the stored line itself, otherwise Resume would stop at the same line
  // again. A list that has been played is therefore not the list that was set.
  EXPECT_FALSE(d.CurrentDialogs[1].Pause);
  d.Resume();
  EXPECT_TRUE(TouchPanelShown());
  EXPECT_TRUE(Shown(1));
  RunFor(0.2);
  EXPECT_EQ(Text(1), "b");
  EXPECT_EQ(panel->Speakers[1].NameTMP->text(), "N");

  // Skip: every line up to the next pause line is passed over.
  d.CurrentDialogs = {Line("x"), Line("y"), Line("z", 0, true), Line("w")};
  d.Play();
  const int beforeSkip = tutorial.NextTutorialCount();
  d.Skip();
  EXPECT_EQ(d.DialogIndex(), 2);
  EXPECT_FALSE(d.CurrentDialogs[2].Pause);
  EXPECT_EQ(tutorial.NextTutorialCount(), beforeSkip + 1);
  d.Resume();
  RunFor(0.2);
  EXPECT_EQ(Text(0), "z");
  d.Skip();  // no pause line follows: the panel hides and the tutorial moves on
  EXPECT_FALSE(TouchPanelShown());
  EXPECT_EQ(tutorial.NextTutorialCount(), beforeSkip + 2);
  // The tutorial flag outlives the dialog, so it is put back by hand.
  tutorial.IsTutorial = false;
}

// The same hook is tried with the tutorial on and then off. The second call proves that the
// ignored one left the hook in place.
TEST_F(DialogTest, GossipManagementAndCancelAreIgnoredDuringTheTutorial) {
  int runs = 0;
  DialogManager& d = dialog();
  struct Case {
    // Member pointers pair each handler with the hook it must run, so one loop body serves all
    // three choices.
    const char* name;
    void (DialogManager::*handler)();
    DialogManager::Action DialogManager::*hook;
  };
  for (const Case& c : {Case{"gossip", &DialogManager::Gossip, &DialogManager::eGossip},
                        Case{"management", &DialogManager::Management, &DialogManager::eManagement},
                        Case{"cancel", &DialogManager::Cancle, &DialogManager::eCancled}}) {
    SCOPED_TRACE(c.name);
    runs = 0;
    d.*(c.hook) = [&] { ++runs; };
    Managers::Tutorial().IsTutorial = true;
    (d.*(c.handler))();
    EXPECT_EQ(runs, 0);
    Managers::Tutorial().IsTutorial = false;
    (d.*(c.handler))();
    EXPECT_EQ(runs, 1);
    // Puts the panel's management state back, so that the management case does not carry over into
    // the next one.
    panel->SetManagement(false);
  }
}

// Hide works in two stages when a follow-up talk is waiting: the first call runs eCloseTalk and
// keeps the panel and eHided, the second closes and runs eHided. The talk hook is used up by then,
// or "talk" would be listed twice.
TEST_F(DialogTest, TheCloseTalkHookStartsTheFollowUpAndKeepsTheCloseHookForItsEnd) {
  std::vector<std::string> order;
  DialogManager& d = dialog();
  d.CurrentDialogs = {Line("hi")};
  d.Play();
  d.eCloseTalk = [&] { order.push_back("talk"); };
  d.eHided = [&] { order.push_back("hided"); };
  d.Hide();
  EXPECT_EQ(order, (std::vector<std::string>{"talk"}));
  EXPECT_TRUE(TouchPanelShown()) << "the follow-up talk keeps the panel";
  EXPECT_TRUE(d.eHided);
  d.Hide();
  EXPECT_EQ(order, (std::vector<std::string>{"talk", "hided"}));
  EXPECT_FALSE(TouchPanelShown());
}

TEST_F(DialogTest, ATutorialEmotionIsMirroredOnceAndEveryCloseReturnsTheFigureToIdle) {
  Partner* partner = MakeCharacter<Partner>("Partner", {0, 0}, 4, "Spine/Character/Partner_SkeletonData");
  RunFrames(1);
  Managers::Tutorial().IsTutorial = true;
  DialogManager& d = dialog();
  d.CurrentDialogs = {Line("wow", 1, false, {}, "Partner", "Emotion_Surprised")};
  d.Play();
  // The character whose figure was moved is noted here, and the entry stays after the dialog
  // closes.
  EXPECT_EQ(d.DialogCharacterList(), (std::vector<std::string>{"Partner"}));
  EXPECT_EQ(partner->Spine()->CurSpineAnim(), SpineAnim::Emotion_Surprised);
  d.Hide();
  EXPECT_EQ(Playing(partner), "Idle_1");
  d.CurrentDialogs = {Line("again", 1, false, {}, "Partner", "Talk")};
  d.Play();
  // The second Play asks for Talk but the figure stays idle, while the list still holds the
  // partner from the first line.
  EXPECT_EQ(Playing(partner), "Idle_1") << "only the first line of the run is mirrored";
  Managers::Tutorial().IsTutorial = false;
  d.Hide();
  // One entry after two plays and two closes: the character is not added again, and Hide does not
  // empty the list.
  EXPECT_EQ(d.DialogCharacterList().size(), 1u);
}

TEST_F(DialogTest, ThePartnerGreetsWithTravelAndCancelOnlyAndItsChoicesLeadOn) {
  StandInPopup::Register("OtherPlayer_Move");
  Json_Client_Player& row = *Managers::Data().PlayerData();
  row.Level = 6;
  row.IsVisitOtherPlayer = false;
  auto make = [&] {
    Partner* partner = MakeCharacter<Partner>("Partner", {0, 0}, 4, "Spine/Character/Partner_SkeletonData");
    // CharName is filled in before the first frame, so the controller knows its character when it
    // starts.
    partner->gameObject()->AddComponent<DialogController>()->CharName = "Partner";
    RunFrames(1);
    return partner;
  };
  Partner* partner = make();
  partner->Selected();
  DialogManager& d = dialog();
  ASSERT_EQ(d.CurrentDialogs.size(), 1u);
  EXPECT_EQ(d.CurrentDialogs[0].Character, "Partner");
  EXPECT_EQ(d.CurrentDialogs[0].Dialogue, TranslateHandler::ReadText("Hello_Partner"));
  EXPECT_TRUE(Shown(1)) << "a greeting is spoken at place 1";
  // The first Next completes the typed line, the second goes past the last line to the choices.
  d.Next();
  d.Next();
  // Outlasts the 0.2 second touch block that comes with the choices; a tap made earlier could be
  // swallowed.
  RunFor(0.3);
  EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"TravelBtn", "CancleBtn"}));
  ASSERT_TRUE(Tap("Buttons/TravelBtn"));
  RunFrames(3);
  StandInPopup* move = StandInPopup::Find("OtherPlayer_Move");
  ASSERT_NE(move, nullptr);
  EXPECT_TRUE(move->gameObject()->activeInHierarchy());
  EXPECT_FALSE(TouchPanelShown());
  // The travel popup is closed and given time to go away before the partner is selected again.
  move->Close();
  RunFrames(10);

  // Cancel: the farewell, then both characters walk again.
  partner->Selected();
  d.Next();
  d.Next();
  RunFor(0.3);
  ASSERT_TRUE(Tap("Buttons/CancleBtn"));
  // Cancel does not close at once: the farewell replaces the greeting in the same panel, and the
  // partner stays selected until it has been read.
  EXPECT_EQ(d.CurrentDialogs[0].Dialogue, TranslateHandler::ReadText("Bye_Partner"));
  EXPECT_TRUE(TouchPanelShown());
  EXPECT_EQ(partner->State, CharacterState::Selected);
  d.Next();
  d.Next();
  EXPECT_FALSE(TouchPanelShown());
  EXPECT_NE(partner->State, CharacterState::Selected);
}

// The Salesman has neither greeting nor talk rows, which tries both gaps: the greeting falls back
// to Resident_001, while gossip finds no lines at all.
TEST_F(DialogTest, ACharacterWithoutAGreetingRowGreetsWithTheFirstResidentsLine) {
  auto* go = engine::GameObject::Create("Salesman");
  auto* controller = go->AddComponent<DialogController>();
  controller->CharName = "Salesman";
  RunFrames(1);
  int gossips = 0;
  // Of the hooks only the eighth argument, gossip, is given, so the choices come down to gossip
  // and cancel.
  controller->Greet(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, [&] { ++gossips; }, nullptr,
                    nullptr, GreetingType::Hello);
  DialogManager& d = dialog();
  ASSERT_EQ(d.CurrentDialogs.size(), 1u);
  EXPECT_EQ(d.CurrentDialogs[0].Character, "Resident_001");
  EXPECT_EQ(d.CurrentDialogs, d.FirstGreetingDialogs);
  d.Next();
  d.Next();
  RunFor(0.3);
  EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"GossipBtn", "CancleBtn"}));
  // Gossip of a character without talk rows: no lines, nothing opens.
  ASSERT_TRUE(Tap("Buttons/GossipBtn"));
  EXPECT_TRUE(LogContains(DialogManager::kNoLinesWarning));
  // The hook marks the end of the gossip and not the choice itself, so it has not run yet. The
  // panel is still up, which is why the next tap can close it.
  EXPECT_EQ(gossips, 0);
  ASSERT_TRUE(TapPanel());
  EXPECT_EQ(gossips, 1) << "the next tap closes the dialog and the gossip's end runs";
  EXPECT_FALSE(TouchPanelShown());
}

TEST_F(DialogTest, TheResidentLevelBarFillsToTheExperienceOfItsLevel) {
  // The fixture loads the greeting and talk tables alone, so the experience table is loaded here.
  // The expected fills depend on its rows.
  LoadTable("NpcExp", Managers::Data().Model_NpcExpList);
  DialogPanelGuestLevelUI* bar = panel->_guestLevelUI.Get();
  ASSERT_NE(bar, nullptr);
  struct Case {
    int level, exp;
    float fill;
  };
  // Covers a half-full bar, an empty one and a full one. Level 99 with 40 points has an empty bar,
  // yet its number is still written.
  for (const Case& c : {Case{2, 75, 0.5f}, Case{1, 0, 0}, Case{99, 40, 0}, Case{3, 220, 1}}) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.exp);
    bar->Init(c.level, c.exp);
    EXPECT_EQ(bar->_levelTMP->text(), std::to_string(c.level));
    EXPECT_FLOAT_EQ(bar->_fillImage->fillAmount, c.fill);
  }
}

}  // namespace
