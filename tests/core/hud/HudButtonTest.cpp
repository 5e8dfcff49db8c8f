// The main-screen buttons' press rule and visibility rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/PopupFixture.h"
#include "core/UIManager.h"
#include "core/hud/buttons/LevelGatedButton.h"
#include "core/hud/buttons/SceneButtons.h"
#include "core/hud/buttons/UI_SceneExit.h"
#include "core/transitions/TransitionBase.h"
#include "core/transitions/TransitionController.h"
#include "core/hud/buttons/UI_Attendance.h"
#include "core/hud/buttons/UI_CapsuleGacha.h"
#include "core/hud/buttons/UI_DecoPoint.h"
#include "core/hud/buttons/UI_IAPBuff.h"
#include "core/hud/buttons/UI_MainHousing.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "state/records/Json_Client_Furniture.h"
#include "core/hud/buttons/UI_PlainButtons.h"
#include "core/popups/StandInPopup.h"
#include "account/support/UI_InviteFriend.h"
#include "data/DataManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "server/IAPManager.h"
#include "state/records/Json_Client_DecoPoint_Reward.h"
#include "state/records/Json_Client_Tutorial.h"

namespace {

// The base fixture has to be set up before the town is entered, and the player record the town
// returns is kept for the tests. Controls are built in code, so the helpers also do what a loaded
// scene would do for them.
class HudButtonTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    player = &EnterTown();
    auto* cam = engine::GameObject::Create("Main Camera");
    // The camera is given its tag as well as its component, so it can be found as the scene's main
    // camera.
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    for (const char* name : {"Menu", "GameNotice", "Attendance", "CapsuleGacha", "DecoPoint", "CelebRecruit",
                             "SelectResident", "Housing", "Map", "OtherPlayer_Exit", "PlayX4"})
      StandInPopup::Register(name);
  }
  void TearDown() override {
    // Several tests leave the tutorial flag on. It is put back here, before the base fixture is
    // taken down, so a failed check in a test cannot skip it.
    Managers::Tutorial().IsTutorial = false;
    ScreenTest::TearDown();
  }

  // A control with its own rectangle as the press target.
  template <class T>
  T* Make(const std::string& popup, bool isMain = false) {
    auto* go = engine::GameObject::Create("Control");
    auto* rect = go->AddComponent<engine::ui::RectTransform>();
    // Position 200 and scale 2 are deliberately not defaults. A press animation that ended at 0 or
    // 1, and not at the recorded values, would be noticed.
    rect->anchoredPosition = {100, 200};
    go->transform().SetLocalScale({2, 2, 1});
    auto* control = go->template AddComponent<T>();
    control->_popupName = popup;
    control->_isMain = isMain;
    // The press target has to be set before the frame below, because a press moves this rectangle.
    control->_targetRect = rect;
    // Fields are set after the creation step here, so it runs again as a scene file would have it.
    control->Awake();
    RunFrames(1);
    return control;
  }
  // The tutorial line the capsule and speed buttons wait for, not clear yet.
  static std::shared_ptr<Json_Client_Tutorial> AddContentLine() {
    // The line is made of two records joined by index 61: the table row carries the code name, and
    // the client record carries the Clear flag. Both are needed, and the returned pointer shares
    // the listed record, so setting Clear on it opens the content.
    DataManager& data = Managers::Data();
    Json_Model_Tutorial row;
    row.Index = 61;
    row.CodeName = UI_CapsuleGacha::kTutorialLine;
    data.Model_TutorialList.push_back(row);
    auto line = std::make_shared<Json_Client_Tutorial>();
    line->Index = 61;
    data.Client_TutorialList.push_back(line);
    return line;
  }
  static bool Visible(const char* name) { return Managers::UI().IsPopupVisible(name); }
  static int Effects(EffectType e) {
    const auto* list = Managers::Effect().UIParticleList(e);
    // An effect may have no list at all, and that counts as zero shown.
    return list ? static_cast<int>(list->size()) : 0;
  }

  Json_Client_Player* player = nullptr;
};

TEST_F(HudButtonTest, APressPunchesAndOpensItsPopupOnceAfterTheCallbackTime) {
  UI_Menu* menu = Make<UI_Menu>("Menu");
  auto* rect = menu->gameObject()->GetComponent<engine::ui::RectTransform>();
  // Times from this press: the popup opens at 0.175 seconds and the animation ends at 0.25. The
  // checks fall at 0.15, 0.20 and 0.30, on either side of both moments.
  menu->TryShowPopup();
  EXPECT_TRUE(menu->IsPressPlaying());
  RunFor(0.15);
  EXPECT_FALSE(Visible("Menu")) << "the popup waits for 0.175 s";
  EXPECT_NE(rect->anchoredPosition.y, 200.0f) << "the rectangle is punched";
  // If this press restarted the animation, it would run until 0.40, and the check at 0.30 would
  // still find it playing.
  menu->TryShowPopup();  // inside the animation: ignored
  RunFor(0.05);
  EXPECT_TRUE(Visible("Menu"));
  RunFor(0.1);
  EXPECT_FALSE(menu->IsPressPlaying()) << "the animation lasts 0.25 s";
  EXPECT_EQ(rect->anchoredPosition.y, 200.0f);
  EXPECT_EQ(menu->transform().localScale().x, 2.0f) << "the scale recorded at creation comes back";
  // The popup is closed first, so a second opening from the ignored press would show up during the
  // next half second.
  StandInPopup::Find("Menu")->Close();
  RunFor(0.5);
  EXPECT_FALSE(Visible("Menu")) << "the ignored press opened nothing";
  menu->TryShowPopup();
  RunFor(0.3);
  EXPECT_TRUE(Visible("Menu")) << "a press after the animation plays again";
}

TEST_F(HudButtonTest, TwoFingersPressNothing) {
  UI_Menu* menu = Make<UI_Menu>("Menu");
  // Multi-touch is turned on so that the second finger counts. The assertion on the touch count
  // makes sure the refusal below is really tested with two.
  engine::Input::SetMultiTouchEnabled(true);
  engine::TouchInjector::Down(0, {10, 10});
  engine::TouchInjector::Down(1, {20, 20});
  // A frame has to run before the injected touches are counted.
  RunFrames(1);
  ASSERT_EQ(engine::Input::touchCount(), 2);
  menu->TryShowPopup();
  EXPECT_FALSE(menu->IsPressPlaying());
  // Only the second finger is lifted. The first stays down, so the press that follows is made with
  // one finger on the screen.
  engine::TouchInjector::Up(1);
  RunFrames(2);
  menu->TryShowPopup();
  EXPECT_TRUE(menu->IsPressPlaying()) << "one finger presses";
}

TEST_F(HudButtonTest, ATutorialAdmitsAPlainPressOnlyWithTheNoneKey) {
  UI_GameNotice* notice = Make<UI_GameNotice>("GameNotice");
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  // A key is present, but not the right one, so holding just some key does not admit the press.
  tutorial.AddKey(TutorialKey::Shop);
  notice->TryShowPopup();
  RunFor(0.3);
  EXPECT_FALSE(Visible("GameNotice"));
  EXPECT_EQ(Effects(EffectType::Warning), 1) << "the refused touch shows its effect";
  // Keys add up: Shop is still set, and it does not stop the None key from admitting the press.
  tutorial.AddKey(TutorialKey::None);
  notice->TryShowPopup();
  RunFor(0.3);
  EXPECT_TRUE(Visible("GameNotice"));
  EXPECT_EQ(Effects(EffectType::Sole), 1);
}

TEST_F(HudButtonTest, ABlankPopupNamePlaysTheAnimationAndOpensNothing) {
  // A name made only of spaces is treated like an empty one. The press still animates, so the
  // player sees a reaction although nothing opens.
  for (const char* name : {"", "   "}) {
    SCOPED_TRACE(std::string("'") + name + "'");
    UI_Menu* menu = Make<UI_Menu>(name);
    menu->TryShowPopup();
    EXPECT_TRUE(menu->IsPressPlaying());
    RunFor(0.3);
    EXPECT_FALSE(Managers::UI().AnyPopupVisible());
  }
}

TEST_F(HudButtonTest, HidingAndShowingTheMainControlsReappliesEachControlsRule) {
  auto line = AddContentLine();

  // The second argument marks the control as part of the main screen, which is what makes the hide
  // and show calls below reach it.
  UI_Menu* menu = Make<UI_Menu>("Menu", true);
  UI_Attendance* attendance = Make<UI_Attendance>("Attendance", true);
  auto* badge = engine::GameObject::Create("Notice");
  badge->SetParent(attendance->gameObject());
  // The badge is assigned after the control was created, so the first cycle below is what applies
  // the attendance rule to it.
  attendance->_notice = badge;
  UI_CapsuleGacha* gacha = Make<UI_CapsuleGacha>("CapsuleGacha", true);
  UI_InviteFriend* invite = Make<UI_InviteFriend>("InviteFriend", true);
  // A frame runs after each half of the cycle, so every rule is applied in full before the state
  // is read.
  auto cycle = [this] {
    Managers::UI().HideCameraUI();
    RunFrames(1);
    Managers::UI().ShowCameraUI();
    RunFrames(1);
  };
  auto shown = [](engine::Component* c) { return c->gameObject()->activeSelf(); };

  player->IsAttendance = false;
  cycle();
  EXPECT_TRUE(shown(menu));
  // Being shown and being activated are separate states, one on the object and one on the control,
  // so both are checked.
  EXPECT_TRUE(menu->IsActivated());
  EXPECT_TRUE(shown(attendance));
  EXPECT_TRUE(badge->activeSelf()) << "not attended today: the badge shows";
  EXPECT_FALSE(shown(gacha)) << "the tutorial line is not clear";
  EXPECT_FALSE(shown(invite));

  player->IsAttendance = true;
  // This changes the same record the button looks up, so the next show finds the content open
  // without any other call.
  line->Clear = true;
  cycle();
  EXPECT_FALSE(shown(attendance)) << "attended today: the whole button hides";
  EXPECT_FALSE(attendance->IsActivated());
  EXPECT_TRUE(shown(gacha));
  EXPECT_TRUE(gacha->IsActivated());
  EXPECT_FALSE(shown(invite)) << "always hidden";

  Managers::UI().HideCameraUI();
  // The tutorial starts while the controls are hidden. The rule is therefore read at the moment of
  // showing, not when they were hidden.
  Managers::Tutorial().IsTutorial = true;
  Managers::UI().ShowCameraUI();
  RunFrames(1);
  EXPECT_FALSE(shown(menu)) << "a running tutorial keeps a base control hidden";
  EXPECT_TRUE(shown(gacha)) << "the capsule button has no tutorial test";
}

TEST_F(HudButtonTest, TheCapsuleDotFollowsTheRouletteEveryFrameWhileActive) {
  UI_CapsuleGacha* gacha = Make<UI_CapsuleGacha>("CapsuleGacha");
  auto* dot = engine::GameObject::Create("Dot");
  dot->SetParent(gacha->gameObject());
  gacha->_noticeDot = dot;
  player->ShopRoulletEnable = true;
  // No method is called between the change and the check. One frame is enough, so code that sets
  // the flag does not have to tell the button.
  RunFrames(1);
  EXPECT_TRUE(dot->activeSelf());
  player->ShopRoulletEnable = false;
  RunFrames(1);
  EXPECT_FALSE(dot->activeSelf());
}

TEST_F(HudButtonTest, LevelGatedButtonsCheckTheirLevelOnlyAtTheirFirstFrame) {
  struct Case {
    int level;
    bool celeb, waiting;
  };
  // The levels sit on both sides of each limit: the first button needs level 4 and the second
  // level 5, each limit included.
  for (const Case c : {Case{3, false, false}, Case{4, true, false}, Case{5, true, true}}) {
    SCOPED_TRACE(c.level);
    player->Level = c.level;
    auto* celeb = engine::GameObject::Create("Celeb")->AddComponent<UI_CelebRecruit>();
    auto* waiting = engine::GameObject::Create("Waiting")->AddComponent<UI_WaitingResident>();
    // The level has to be set before this frame, because the first frame is when it is read.
    RunFrames(1);
    EXPECT_EQ(celeb->gameObject()->activeSelf(), c.celeb);
    EXPECT_EQ(waiting->gameObject()->activeSelf(), c.waiting);
    // Buttons from earlier passes still exist, so this also shows that the newest one takes over
    // the manager's handle.
    EXPECT_EQ(Managers::UI().CelebRecruitUI.Get(), celeb);
  }
  // This button meets its first frame one level too low and hides itself. Raising the level later
  // changes nothing until Enable is called, so whatever grants the level has to make that call.
  player->Level = 3;
  auto* celeb = engine::GameObject::Create("Celeb")->AddComponent<UI_CelebRecruit>();
  RunFrames(1);
  player->Level = 4;
  Managers::UI().HideCameraUI();
  Managers::UI().ShowCameraUI();
  RunFrames(1);
  EXPECT_FALSE(celeb->gameObject()->activeSelf()) << "hiding and showing the controls does not re-check";
  celeb->Enable();
  EXPECT_TRUE(celeb->gameObject()->activeSelf());
  // A shown button goes with the main-screen controls (a lesson's dialogue hides them): it hides
  // with them and comes back with them.
  Managers::UI().HideCameraUI();
  EXPECT_FALSE(celeb->gameObject()->activeSelf());
  Managers::UI().ShowCameraUI();
  EXPECT_TRUE(celeb->gameObject()->activeSelf());
  // A press still goes through the animation, so the popup needs more than 0.175 seconds to
  // appear.
  celeb->OnSelected();
  RunFor(0.3);
  EXPECT_TRUE(Visible("CelebRecruit"));
}

TEST_F(HudButtonTest, TheCelebButtonRefusesATutorialWithoutItsKey) {
  player->Level = 4;
  auto* celeb = engine::GameObject::Create("Celeb")->AddComponent<UI_CelebRecruit>();
  RunFrames(1);
  Managers::Tutorial().IsTutorial = true;
  // The None key that admits a plain button is not enough here: this one asks for its own key.
  Managers::Tutorial().AddKey(TutorialKey::None);
  celeb->OnSelected();
  RunFor(0.3);
  EXPECT_FALSE(Visible("CelebRecruit"));
  Managers::Tutorial().AddKey(TutorialKey::CelebRecruit);
  celeb->OnSelected();
  RunFor(0.3);
  EXPECT_TRUE(Visible("CelebRecruit"));
}

TEST_F(HudButtonTest, TheBuffStripShowsOneIconPerAppliedBenefit) {
  auto* go = engine::GameObject::Create("Buffs");
  // The icons are children of the strip's object, as separate objects that can be switched one by
  // one.
  auto icon = [go](const char* name) {
    auto* child = engine::GameObject::Create(name);
    child->SetParent(go);
    return child;
  };
  auto* buffs = go->AddComponent<UI_IAPBuff>();
  engine::GameObject* removeAd = icon("RemoveAD");
  engine::GameObject* cook = icon("CookSpeed");
  engine::GameObject* price = icon("FoodPrice");
  engine::GameObject* balloon = icon("AutoBalloon");
  // The icon fields are filled before the first frame, when the strip reads the benefits and
  // switches the icons.
  buffs->_iap_RemoveAD = removeAd;
  buffs->_iap_CookSpeed = cook;
  buffs->_iap_FoodPrice = price;
  buffs->_iap_AutoBalloon = balloon;
  IAPManager& iap = Managers::IAP();
  iap.Apply_RemoveAD = false;
  // One benefit lights two icons, cooking speed and food price, and the other two flags light one
  // each.
  iap.Apply_CatDay_Buff = true;
  iap.Apply_AutoBalloon = false;
  RunFrames(1);
  EXPECT_EQ(Managers::UI().IAPBuff.Get(), buffs);
  EXPECT_FALSE(removeAd->activeSelf());
  EXPECT_TRUE(cook->activeSelf());
  EXPECT_TRUE(price->activeSelf());
  EXPECT_FALSE(balloon->activeSelf());
  iap.Apply_CatDay_Buff = false;
  iap.Apply_AutoBalloon = true;
  // The method is reached by its name as text, so renaming it would break this call without a
  // compile error. The icons change at once, with no frame in between.
  go->SendMessage("ApplyIAP");
  EXPECT_FALSE(cook->activeSelf());
  EXPECT_TRUE(balloon->activeSelf());
  iap.ApplyInit();
}

TEST_F(HudButtonTest, TheDecorationDisplayRedrawsOnARecountAndBadgesAReadyReward) {
  DataManager& data = Managers::Data();
  Json_Model_DecoPoint_Reward row;
  // The table row and the client record are joined by index 1. The row holds the 120 points
  // needed, the record holds the reward's state.
  row.Index = 1;
  row.EndDecoPoint = 120;
  data.Model_DecoPoint_RewardList.push_back(row);
  auto reward = std::make_shared<Json_Client_DecoPoint_Reward>();
  reward->Index = 1;
  data.Client_DecoPoint_Reward.push_back(reward);

  auto* go = engine::GameObject::Create("UI_DecoPoint");
  // The object is built while inactive so that it is not enabled before its text and badge are
  // assigned. Awake is called by hand below, once the fields are filled.
  go->SetActive(false);
  auto* text = engine::GameObject::Create("Txt")->AddComponent<engine::ui::Text>();
  text->gameObject()->SetParent(go);
  auto* badge = engine::GameObject::Create("Notice");
  badge->SetParent(go);
  auto* display = go->AddComponent<UI_DecoPoint>();
  display->_isMain = true;
  display->_decoPointTMP = text;
  display->_notice = badge;
  display->_popupName = "DecoPoint";
  display->Awake();
  EXPECT_EQ(Managers::UI().DecoPointUI.Get(), display);

  struct Case {
    int points;
    int state;
    bool badge;
  };
  // In state 0 the points decide, with the limit included: 119 shows no badge and 120 does. State
  // 1 shows it even with 0 points, and state 2 does not even with 500.
  for (const Case c : {Case{119, 0, false}, Case{120, 0, true}, Case{0, 1, true}, Case{500, 2, false}}) {
    SCOPED_TRACE(std::to_string(c.points) + " points, state " + std::to_string(c.state));
    // Points and state change while the object is off. Switching it on again is what redraws the
    // text and tests the reward.
    go->SetActive(false);
    data.DecoPoint = c.points;
    reward->State = c.state;
    go->SetActive(true);
    EXPECT_EQ(text->text(), std::to_string(c.points));
    EXPECT_EQ(badge->activeSelf(), c.badge);
  }

  // With this flag on, the recount gives CheatDecoPoint, so the test gets a known total of 42
  // without placing furniture. The flag is switched off again straight afterwards.
  registry().IsDevServer = true;
  data.CheatDecoPoint = 42;
  data.Check_DecoPoint();
  EXPECT_EQ(text->text(), "42") << "a recount redraws the text";
  registry().IsDevServer = false;

  data.DecoPoint = 120;
  reward->State = 0;
  // The badge is lit first and checked, so the last line proves that the press turned it off and
  // not that it was off all along.
  display->CheckNotice();
  ASSERT_TRUE(badge->activeSelf());
  RunFrames(1);
  display->TryShowPopup();
  RunFor(0.3);
  EXPECT_TRUE(Visible("DecoPoint"));
  EXPECT_FALSE(badge->activeSelf()) << "opening its popup hides the badge";
}

TEST_F(HudButtonTest, TheMapPunchesThenOpensUnlessAPopupIsVisible) {
  auto* go = engine::GameObject::Create("UI_Map");
  go->AddComponent<engine::ui::RectTransform>();
  auto* map = go->AddComponent<UI_Map>();
  RunFrames(1);
  Managers::UI().ShowPopup("Menu", nullptr);
  // The menu needs a few frames to become visible. The map's press is then refused outright.
  RunFrames(10);
  map->ShowPopup();
  RunFor(0.5);
  EXPECT_FALSE(Visible("Map")) << "another popup is visible";
  StandInPopup::Find("Menu")->Close();
  // The closed menu gets time to go away, since a popup still visible would refuse the second
  // press too.
  RunFor(0.5);
  map->ShowPopup();
  // The map is still closed 0.25 seconds after the second press, so the refused first press was
  // not kept and played later.
  RunFor(0.25);
  EXPECT_FALSE(Visible("Map")) << "the punch lasts 0.3 s";
  RunFor(0.1);
  EXPECT_TRUE(Visible("Map"));
}

TEST_F(HudButtonTest, ExitsPickTheirRoadByScene) {
  auto* exit = engine::GameObject::Create("UI_SceneExit")->AddComponent<UI_SceneExit>();
  RunFrames(1);
  // The scene type is set by hand after the button's first frame, so the exit must read it when
  // pressed and cannot rely on a value stored earlier.
  Managers::Scene().CurrentSceneType = SceneType::OtherPlayer;
  exit->OnExit();
  RunFrames(3);
  EXPECT_TRUE(Visible("OtherPlayer_Exit")) << "the visited town asks first";
  // The transition canvas is made on demand, so an empty handle means that no transition was even
  // requested.
  EXPECT_EQ(Managers::UI().Transition.Get(), nullptr);

  auto* houseExit = engine::GameObject::Create("UI_HouseExit")->AddComponent<UI_HouseExit>();
  Managers::Scene().CurrentSceneType = SceneType::PlayerHouse;
  // While this flag is up the exit returns without making the canvas. The same call with the flag
  // down starts the circle, so the flag is the only thing in the way.
  Managers::Data().IsDataLoading = true;
  houseExit->Exit();
  EXPECT_EQ(Managers::UI().Transition.Get(), nullptr) << "nothing while the data store loads";
  Managers::Data().IsDataLoading = false;
  houseExit->Exit();
  TransitionController* transitions = Managers::UI().Transition.Get();
  // The handle is checked first because the comparison below dereferences it.
  ASSERT_NE(transitions, nullptr);
  EXPECT_EQ(transitions->CurrentTransition(),
            static_cast<ITransition*>(transitions->Transition(TransitionType::ShrinkingCircle)));
}

TEST_F(HudButtonTest, TheSpeedOfferHidesAtItsFirstFrameAndShowsOnceTheContentIsOpen) {
  auto* go = engine::GameObject::Create("UI_PlayX4");
  auto* offer = go->AddComponent<UI_PlayX4>();
  RunFrames(1);
  EXPECT_FALSE(go->activeSelf());
  // No tutorial line has been added at this point, so a missing line is treated like one that is
  // not clear.
  offer->Enable();
  EXPECT_FALSE(go->activeSelf()) << "the tutorial line is not clear";
  // The returned pointer is temporary, but the data manager's list keeps the record alive, so the
  // flag is still set when Enable looks.
  AddContentLine()->Clear = true;
  offer->Enable();
  EXPECT_TRUE(go->activeSelf());
  offer->OpenPlayX4();
  RunFrames(3);
  EXPECT_TRUE(Visible("PlayX4"));
}

TEST_F(HudButtonTest, TheHousingButtonsDotFollowsTheFurnitureCheckAndTheWallet) {
  UI_MainHousing* housing = Make<UI_MainHousing>("Housing");
  auto* dot = engine::GameObject::Create("Notice");
  dot->SetParent(housing->gameObject());
  dot->SetActive(false);
  housing->_ui_Notice = dot;
  EXPECT_EQ(Managers::UI().MainHousing.Get(), housing);
  auto record = std::make_shared<Json_Client_Furniture>();
  record->Index = 999;  // no table row: tested, not skipped
  record->Notice = 1;
  Managers::Data().Client_FurnitureList.push_back(record);
  // This check does more than answer: it also switches the button's dot to match, through the
  // handle the manager holds. Calling it just to read the result changes the screen.
  EXPECT_TRUE(DataFinder::Furniture().Check_Notice_Btn_MainHousing());
  EXPECT_TRUE(dot->activeSelf());
  // Notice 1 lights the dot and 2 does not, so a record counts only while its value is 1.
  record->Notice = 2;
  EXPECT_FALSE(DataFinder::Furniture().Check_Notice_Btn_MainHousing());
  EXPECT_FALSE(dot->activeSelf());
  // The dot is lit by a message with the method's name as text, and no furniture record is looked
  // at: the only one still has Notice 2.
  housing->gameObject()->SendMessage("ShowNotice");
  EXPECT_TRUE(dot->activeSelf()) << "the wallet lights it for new furniture";

  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  tutorial.AddKey(TutorialKey::None);
  // The button is hidden first, so that staying hidden after Enable shows the refusal. The None
  // key is set and is not enough.
  housing->Disable();
  housing->Enable();
  EXPECT_FALSE(housing->gameObject()->activeSelf()) << "a tutorial shows it only with the Housing key";
  tutorial.AddKey(TutorialKey::Housing);
  // Enable tests the keys again at each call, so adding the key alone does not show the button.
  housing->Enable();
  EXPECT_TRUE(housing->gameObject()->activeSelf());
  EXPECT_FALSE(housing->IsActivated()) << "its Enable leaves the flag";
  housing->TryShowPopup();
  RunFor(0.3);
  EXPECT_TRUE(Visible("Housing")) << "the press has no tutorial test";
}

}  // namespace
