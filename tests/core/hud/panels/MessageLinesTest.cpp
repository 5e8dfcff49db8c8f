// The toast line, the urgent banner and the banner holder: how long a toast shows and how a second
// replaces it, the urgent text's line breaks and its show and hide through the urgent manager, and
// when the holder hides itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/PopupFixture.h"
#include "core/UIManager.h"
#include "core/hud/panels/UI_Banner.h"
#include "core/hud/panels/UI_GameMessage.h"
#include "core/hud/panels/UI_UrgentMessage.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "data/model/Json_Model_Tutorial.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "server/ServerTime.h"
#include "server/UrgentManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Tutorial.h"

namespace {

using testing_support::ScreenTest;

// Drives the town's message displays, then reads alpha, text and active state back after a
// measured run of frames. Toasts go in through Managers::Game().SendMessage, while the urgent
// banner is driven both by its own ShowMessage and HideMessage and by the urgent manager's check.
// The banner holder is built by hand from plain objects and two probe components, whose methods it
// reaches by registered name. The timing tests stop just short of or just past a boundary, and
// kFrame, one frame at 60 a second, is the margin they leave.
constexpr double kFrame = 1.0 / 60;

class MessageLinesTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    EnterTown();
  }
};

// ---- the toast line

TEST_F(MessageLinesTest, AToastShowsOneSecondThenFadesOverAQuarter) {
  auto* toast = engine::GameObject::Create("UI_GameMessage")->AddComponent<UI_GameMessage>();
  RunFrames(1);
  EXPECT_FLOAT_EQ(toast->Alpha(), 0) << "invisible until a message comes";
  // The toast is not passed in, so the game manager has to find it. The label is read before
  // another frame runs, which means the text must change inside the call itself.
  Managers::Game().SendMessage("Saved");
  ASSERT_NE(toast->Label(), nullptr);
  EXPECT_EQ(toast->Label()->text(), "Saved");
  RunFrames(2);
  EXPECT_FLOAT_EQ(toast->Alpha(), 1);
  // Two frames have run since the message, so this brings the total to 59 frames, about 0.983 s,
  // just inside the second of full alpha.
  RunFor(UI_GameMessage::kShowSeconds - 3 * kFrame);
  EXPECT_FLOAT_EQ(toast->Alpha(), 1);
  // About 0.983 + 0.125 + 0.033 = 1.142 s after the message: near the middle of the fade from 1.0
  // s to 1.25 s, so alpha must lie strictly between its end values.
  RunFor(UI_GameMessage::kFadeSeconds / 2 + 2 * kFrame);
  EXPECT_GT(toast->Alpha(), 0);
  EXPECT_LT(toast->Alpha(), 1);
  // Adds another 0.158 s and ends near 1.3 s, past the end of the fade.
  RunFor(UI_GameMessage::kFadeSeconds / 2 + 2 * kFrame);
  EXPECT_FLOAT_EQ(toast->Alpha(), 0);
}

TEST_F(MessageLinesTest, ASecondToastReplacesTheFirstAndGetsItsOwnSecond) {
  auto* toast = engine::GameObject::Create("UI_GameMessage")->AddComponent<UI_GameMessage>();
  RunFrames(1);
  Managers::Game().SendMessage("First");
  RunFor(0.5);
  Managers::Game().SendMessage("Second");
  EXPECT_EQ(toast->Label()->text(), "Second");
  // The first would have faded from 1.0 s to 1.25 s: the second stays fully up through then.
  RunFor(0.5 + UI_GameMessage::kFadeSeconds + kFrame);
  EXPECT_FLOAT_EQ(toast->Alpha(), 1);
  // The second toast is about 0.767 s old here and gets 0.2 s more, which stops at 0.967 s, just
  // before its own fade may begin.
  RunFor(UI_GameMessage::kShowSeconds - 0.5 - UI_GameMessage::kFadeSeconds - 3 * kFrame);
  EXPECT_FLOAT_EQ(toast->Alpha(), 1) << "one second from its own start";
  RunFor(UI_GameMessage::kFadeSeconds + 3 * kFrame);
  EXPECT_FLOAT_EQ(toast->Alpha(), 0);

  // A message during the fade brings the line back at once to full alpha.
  Managers::Game().SendMessage("Third");
  // Stops at about 1.125 s, halfway down the fade. The assertion below proves the fade had begun,
  // since otherwise the fourth message would not be interrupting one.
  RunFor(UI_GameMessage::kShowSeconds + UI_GameMessage::kFadeSeconds / 2);
  const float fading = toast->Alpha();
  ASSERT_LT(fading, 1);
  Managers::Game().SendMessage("Fourth");
  RunFrames(2);
  EXPECT_FLOAT_EQ(toast->Alpha(), 1);
  EXPECT_EQ(toast->Label()->text(), "Fourth");
}

// ---- the urgent banner

TEST_F(MessageLinesTest, TheUrgentTextTurnsEveryLiteralBackslashNIntoALineBreak) {
  // ShowMessage is called on the component directly here, so the urgent manager's timing plays no
  // part. In the cases, a doubled backslash in the source is one backslash in the text: the path
  // case loses its backslash and n to a line break, while its final backslash has no n after it
  // and stays.
  auto* banner = engine::GameObject::Create(UrgentManager::kBannerName)->AddComponent<UI_UrgentMessage>();
  RunFrames(1);
  struct Case {
    const char* sent;
    const char* shown;
  } cases[] = {
      {"Maintenance tonight\\nfrom 2 to 4", "Maintenance tonight\nfrom 2 to 4"},
      {"One\\nTwo\\nThree", "One\nTwo\nThree"},
      {"A real\nbreak stays", "A real\nbreak stays"},
      {"C:\\new path\\", "C:\new path\\"},
      {"No break", "No break"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    banner->ShowMessage(c.sent);
    EXPECT_EQ(banner->Label()->text(), c.shown);
  }
}

TEST_F(MessageLinesTest, TheUrgentManagerShowsTheBannerUntilTheNoticeExpires) {
  auto* banner = engine::GameObject::Create(UrgentManager::kBannerName)->AddComponent<UI_UrgentMessage>();
  RunFrames(1);
  EXPECT_FLOAT_EQ(banner->Alpha(), 0);
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  UrgentManager& urgent = Managers::Urgent();
  EXPECT_EQ(urgent.MessageUI(), nullptr) << "no banner found yet";
  // The notice began ten seconds ago and ends three seconds from now, so it is already due at the
  // check below.
  urgent.SetUrgent("Servers restart\\nat noon", now - 10, now - 10, now + 3);
  // MessageUI() was null although the banner existed, so the manager picks the banner up while
  // showing a notice and not when the banner is created.
  urgent.Check_Urgnet();
  RunFrames(2);
  EXPECT_EQ(urgent.MessageUI(), banner) << "the banner it showed the notice in";
  EXPECT_FLOAT_EQ(banner->Alpha(), 1);
  EXPECT_EQ(banner->Label()->text(), "Servers restart\nat noon");
  RunFor(2);
  EXPECT_FLOAT_EQ(banner->Alpha(), 1) << "it stays until the expiry";
  // The runs now add up to a little over 3.5 s, past the expiry at 3 s; the previous check came at
  // about 2 s.
  RunFor(1.5);
  EXPECT_FLOAT_EQ(banner->Alpha(), 0);
  engine::Destroy(banner->gameObject());
  RunFrames(1);
  EXPECT_EQ(urgent.MessageUI(), nullptr) << "a destroyed banner is not kept";
}

TEST_F(MessageLinesTest, AHideInTheFrameOfAShowKeepsTheBannerHidden) {
  auto* banner = engine::GameObject::Create(UrgentManager::kBannerName)->AddComponent<UI_UrgentMessage>();
  RunFrames(1);
  // Both calls land before a frame runs. A show that took effect in a later frame would undo the
  // hide, and the three frames below give it the chance to.
  banner->ShowMessage("Soon gone");
  banner->HideMessage();
  RunFrames(3);
  EXPECT_FLOAT_EQ(banner->Alpha(), 0);
}

// ---- the banner holder

// A banner entry that shows itself when its condition holds.
class EntryProbe : public engine::Component {
 public:
  bool applies = false;
  // Sets the state both ways, so an entry hidden by one check can return at the next. For that the
  // holder has to call it on inactive entries too.
  void CheckLevelCondition() { gameObject()->SetActive(applies); }
};
// The page dots: counts their rebuilds.
class DotsProbe : public engine::Component {
 public:
  int rebuilds = 0;
  void UpdateState() { ++rebuilds; }
};

class BannerHolderTest : public MessageLinesTest {
 protected:
  // The operations are registered under the names the holder calls, before any check can run. The
  // handles are filled in before the first frame, because that frame already checks the entries.
  // _bannerContent points at Scroll, while the entries sit one level deeper in Content.
  void SetUp() override {
    MessageLinesTest::SetUp();
    engine::ComponentRegistry::RegisterOperation<EntryProbe>("CheckLevelCondition", &EntryProbe::CheckLevelCondition);
    engine::ComponentRegistry::RegisterOperation<DotsProbe>("UpdateState", &DotsProbe::UpdateState);
    holder = engine::GameObject::Create("UI_Banner");
    engine::GameObject* scroll = engine::GameObject::Create("Scroll", holder);
    list = engine::GameObject::Create("Content", scroll);
    dots = engine::GameObject::Create("Indicator", holder)->AddComponent<DotsProbe>();
    banner = holder->AddComponent<UI_Banner>();
    banner->_bannerContent = engine::Handle<engine::GameObject>(scroll);
    banner->_indicator = engine::Handle<engine::GameObject>(dots->gameObject());
  }
  // Records the flag without applying it: the entry's active state follows when a check calls
  // CheckLevelCondition.
  EntryProbe* AddEntry(bool applies) {
    auto* entry = engine::GameObject::Create("Box_CustomizeBanner", list)->AddComponent<EntryProbe>();
    entry->applies = applies;
    return entry;
  }
  // The model row carries the code name and the client row the Clear flag, and the shared Index
  // joins them. Both lists are replaced, not appended to, so repeated calls leave one row in each.
  void MarkLineClear(bool clear) {
    Json_Model_Tutorial row;
    row.Index = 601;
    row.CodeName = UI_Banner::kTutorialLine;
    Managers::Data().Model_TutorialList = {row};
    auto line = std::make_shared<Json_Client_Tutorial>();
    line->Index = row.Index;
    line->Clear = clear;
    Managers::Data().Client_TutorialList = {line};
  }

  engine::GameObject* holder = nullptr;
  engine::GameObject* list = nullptr;
  DotsProbe* dots = nullptr;
  UI_Banner* banner = nullptr;
};

TEST_F(BannerHolderTest, TheHolderShowsExactlyWhenSomeEntryApplies) {
  struct Case {
    const char* name;
    std::vector<bool> entries;
    bool shown;
  } cases[] = {
      {"no entries", {}, false},
      {"every entry fails", {false, false}, false},
      {"one of three applies", {false, true, false}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    while (list->childCount() > 0) engine::Destroy(list->child(0)), RunFrames(1);
    std::vector<EntryProbe*> entries;
    for (bool applies : c.entries) entries.push_back(AddEntry(applies));
    // The case before may have hidden the holder, so each case starts from a visible one.
    holder->SetActive(true);
    // Read after SetActive, so that a rebuild caused by the activation is not counted as
    // CheckBanner's.
    const int before = dots->rebuilds;
    banner->CheckBanner();
    EXPECT_EQ(holder->activeSelf(), c.shown);
    EXPECT_EQ(banner->HasBanner(), c.shown);
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i]->gameObject()->activeSelf(), c.entries[i]);
    EXPECT_EQ(dots->rebuilds, before + 1) << "the page dots follow every check";
  }
}

TEST_F(BannerHolderTest, AHiddenHolderComesBackOnlyWithTheControlsAndAnEntryThatApplies) {
  EntryProbe* entry = AddEntry(false);
  RunFrames(1);
  EXPECT_FALSE(holder->activeSelf()) << "its first frame checks the entries";

  // Changes the probe's flag and nothing else; the holder learns of it at its next check.
  entry->applies = true;
  RunFor(1);
  EXPECT_FALSE(holder->activeSelf()) << "nothing rechecks on its own";

  UIManager& ui = Managers::UI();
  // Hiding and showing the camera UI is what triggers the recheck, which turns on the entry as
  // well as the holder.
  ui.HideCameraUI();
  EXPECT_FALSE(holder->activeSelf());
  ui.ShowCameraUI();
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_TRUE(entry->gameObject()->activeSelf());

  // An open popup hides it; closing the last one shows it again.
  StandInPopup::Register("Shop");
  ui.ShowPopup("Shop");
  RunFrames(3);
  EXPECT_FALSE(holder->activeSelf());
  ui.HidePopup("Shop");
  RunFor(1);
  EXPECT_TRUE(holder->activeSelf());

  // With the controls back and no entry applying, it hides again.
  entry->applies = false;
  ui.HideCameraUI();
  ui.ShowCameraUI();
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_FALSE(banner->HasBanner());
}

TEST_F(BannerHolderTest, EnableWaitsForTheTutorialLineAndStaysOffDuringATutorial) {
  AddEntry(true);
  // Gets the first-frame check out of the way, so the cases below see what Enable does.
  RunFrames(1);
  ASSERT_TRUE(banner->HasBanner());
  struct Case {
    const char* name;
    bool lineClear;
    bool tutorial;
    bool shown;
  } cases[] = {
      {"the line is not clear", false, false, false},
      {"a tutorial runs", true, true, false},
      {"clear and no tutorial", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarkLineClear(c.lineClear);
    Managers::Tutorial().IsTutorial = c.tutorial;
    // Starting hidden, the holder can become visible in the last case only through Enable. The
    // tutorial case starts visible instead, so there Enable has to turn the holder off.
    holder->SetActive(false);
    if (c.tutorial) holder->SetActive(true);
    banner->Enable();
    EXPECT_EQ(holder->activeSelf(), c.shown);
  }
  // The flag lives in the tutorial manager and not in the fixture, so it is put back by hand.
  Managers::Tutorial().IsTutorial = false;
}

}  // namespace
