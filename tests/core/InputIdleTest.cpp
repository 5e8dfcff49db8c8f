// The main-screen controls and the two idle checks: auto-hide after 15 s, the advert offer after
// 600 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "missions/TutorialManager.h"
#include "server/AdvertisingManager.h"
#include "server/IAPManager.h"
#include "server/ServerManager.h"
#include "world/DialogManager.h"
#include "support/StandInObject.h"

namespace {

using engine::TouchInjector;
using testing_support::ScreenTest;

// Stands in for the toast widget of the scene object "UI_GameMessage".
class ToastProbe : public engine::Component {
 public:
  // Keeps the messages in order of arrival instead of showing them, so a test can compare the
  // whole sequence.
  void ShowMessage(std::string message) { messages.push_back(std::move(message)); }
  std::vector<std::string> messages;
};

class InputIdleTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    player_ = &EnterTown();
    StandInPopup::Register("AutoAD");
    StandInPopup::Register("X");
  }
  UIManager& ui() { return Managers::UI(); }
  Json_Client_Player* player_ = nullptr;
};

TEST_F(InputIdleTest, FifteenIdleSecondsHideTheControlsATapShowsThem) {
  player_->UIAutohide = true;
  // 14.9 s and then 0.2 s put the two checks just either side of the 15 s limit.
  RunFor(14.9);
  EXPECT_TRUE(ui().IsMainUIActivated);
  RunFor(0.2);
  EXPECT_FALSE(ui().IsMainUIActivated);
  // A separate flag records that the idle check hid the controls. Multi-touch is switched off
  // along with them and comes back when they do.
  EXPECT_TRUE(ui().IsMainUIAutoHided);
  EXPECT_FALSE(engine::Input::multiTouchEnabled());

  // A drag does not bring them back; a tap does.
  Managers::Input().OnTouchAction.Add(this, [](TouchEvtType) {});
  TouchInjector::Down(0, {100, 100});
  // A move of 200 pixels makes this a drag and not a tap.
  TouchInjector::Move(0, {300, 100});
  TouchInjector::Up(0);
  RunFrames(3);
  EXPECT_FALSE(ui().IsMainUIActivated);
  TouchInjector::Tap({100, 100});
  RunFrames(2);
  EXPECT_TRUE(ui().IsMainUIActivated);
  EXPECT_FALSE(ui().IsMainUIAutoHided);
  EXPECT_TRUE(engine::Input::multiTouchEnabled());
}

TEST_F(InputIdleTest, AutoHideOffOrAPopupKeepsTheIdleTimeAtZero) {
  // Auto-hide has not been switched on yet, so 20 s pass without the idle time growing.
  RunFor(20);
  EXPECT_EQ(ui().IdleTime, 0);
  EXPECT_TRUE(ui().IsMainUIActivated);

  player_->UIAutohide = true;
  RunFor(10);
  // The 10 s gathered so far must be dropped here. If they were kept, the controls would hide
  // about 5 s after the popup closes and the check at 14.5 s would fail.
  ui().ShowPopup("X");
  RunFor(10);
  EXPECT_EQ(ui().IdleTime, 0);
  StandInPopup::Find("X")->Close();
  // The popup counts as visible until its hide frames have run, so the idle count starts again
  // after them.
  RunFrames(PopupFacility::kHideFrames);
  ASSERT_TRUE(ui().IsMainUIActivated);
  RunFor(14.5);  // counted from 0 again
  EXPECT_TRUE(ui().IsMainUIActivated);
  RunFor(1);
  EXPECT_FALSE(ui().IsMainUIActivated);
}

TEST_F(InputIdleTest, ShowDoesNothingWhileTheDialogOffersChoices) {
  player_->UIAutohide = true;
  RunFor(15.1);
  ASSERT_TRUE(ui().IsMainUIAutoHided);
  Managers::Dialog().EnableChooseUI = true;
  // The call is refused while choices are offered and leaves both flags as they were, so the
  // controls still count as auto-hidden.
  ui().ShowCameraUI();
  EXPECT_FALSE(ui().IsMainUIActivated);
  EXPECT_TRUE(ui().IsMainUIAutoHided);
  Managers::Dialog().EnableChooseUI = false;
}

TEST_F(InputIdleTest, SixHundredIdleSecondsOfferTheAdvert) {
  // Longer frames keep the run short: 600 s take about 6000 frames.
  host().SetFrameDelta(0.1);  // the fixed steps stay 0.02 s
  RunFor(599);
  EXPECT_FALSE(ui().IsPopupVisible("AutoAD"));
  // Brings the total to 600.2 s, just past the limit.
  RunFor(1.2);
  EXPECT_TRUE(ui().IsPopupVisible("AutoAD"));
  // The open popup keeps the timer at zero.
  RunFor(30);
  EXPECT_EQ(ui().AutoADTime, 0);
}

TEST_F(InputIdleTest, AdvertRemovalGrantsSixtyFishCoinsInstead) {
  Managers::IAP()._removeAD = true;
  int fishCoins = 0;
  // Each matching event adds 1, so the counter gives the number of grants and not the coins in
  // them.
  Managers::Observer().eGainMoneyByType.Add(this, [&](MoneyType t) { fishCoins += t == MoneyType::FishCoin; });
  // Lines from earlier activity are dropped, so a match found below comes from this run.
  ServerManager::ClearAuditLines();
  host().SetFrameDelta(0.1);
  RunFor(600.2);
  EXPECT_EQ(fishCoins, 1);
  EXPECT_FALSE(ui().AnyPopupVisible());
  bool audited = false;
  for (const auto& line : ServerManager::AuditLines())
    audited = audited || line.data.find("AutoAD_RemoveAD") != std::string::npos;
  EXPECT_TRUE(audited);
  EXPECT_LT(ui().AutoADTime, 1);  // counting again from 0
  // The total is now 1200.2 s, which passes the second limit at 1200 s and gives a second grant.
  RunFor(600);
  EXPECT_EQ(fishCoins, 2);
}

TEST_F(InputIdleTest, TheAdvertTimerCountsWhileTheControlsAreAutoHidden) {
  player_->UIAutohide = true;
  host().SetFrameDelta(0.1);
  RunFor(300);
  EXPECT_FALSE(ui().IsMainUIActivated);
  // The controls hid after 15 s, yet the timer ran on to 300; the tolerance is one frame.
  EXPECT_NEAR(ui().AutoADTime, 300, 0.1);
}

TEST_F(InputIdleTest, ATouchResetsTheAdvertTimerATutorialFreezesIt) {
  RunFor(100);
  TouchInjector::Tap({100, 100});
  RunFrames(1);
  EXPECT_EQ(ui().AutoADTime, 0);
  RunFor(50);
  // Taken before the tutorial starts. The popup opened next would normally set the timer to 0, so
  // an unchanged value shows that the tutorial suspends the reset as well as the counting.
  const float before = ui().AutoADTime;
  Managers::Tutorial().IsTutorial = true;
  ui().ShowPopup("X");
  RunFor(10);
  EXPECT_EQ(ui().AutoADTime, before);  // neither grows nor resets
  Managers::Tutorial().IsTutorial = false;
  RunFor(0.1);
  EXPECT_EQ(ui().AutoADTime, 0);  // the popup resets it now
}

TEST_F(InputIdleTest, NoIdleChecksWithoutPlayerDataOrInTheTitle) {
  // Missing player data stops both timers even with auto-hide on. The title scene is tried next,
  // with the data restored so that the scene is the sole reason.
  registry().IsDataload = false;
  player_->UIAutohide = true;
  RunFor(20);
  EXPECT_EQ(ui().IdleTime, 0);
  EXPECT_EQ(ui().AutoADTime, 0);
  registry().IsDataload = true;
  Managers::Scene().CurrentSceneType = SceneType::Title;
  RunFor(20);
  EXPECT_EQ(ui().IdleTime, 0);
  Managers::Scene().CurrentSceneType = SceneType::Main;
  // Skipping adverts stops the advert timer alone; the idle time keeps growing, to about 1 s here.
  Managers::Ads().IsSkipAds = true;
  RunFor(1);
  EXPECT_EQ(ui().AutoADTime, 0);
  EXPECT_GT(ui().IdleTime, 0.9f);
}

TEST_F(InputIdleTest, AWidgetReferenceReadsAsNoneOnceItsWidgetIsGone) {
  struct FakeWidget : engine::Component {};
  auto* go = engine::GameObject::Create("Widget");
  WidgetRef<FakeWidget> ref;
  EXPECT_FALSE(ref);
  ref = go->AddComponent<FakeWidget>();
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref.gameObject(), go);
  // Destroying the object takes its component along. The reference was not reassigned, so it has
  // to notice this itself and return null instead of a dangling pointer.
  engine::DestroyImmediate(go);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(ref.gameObject(), nullptr);
}

TEST_F(InputIdleTest, TheDeveloperSwitchHidesEveryScreenLayer) {
  // Registers the method under its name, so the message can reach the probe without the caller
  // knowing its type.
  engine::ComponentRegistry::RegisterOperation<ToastProbe, std::string>("ShowMessage", &ToastProbe::ShowMessage);
  auto* toast = testing_support::CreateStandInObject("UI_GameMessage")->AddComponent<ToastProbe>();
  auto* camera = engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
  auto* cover = engine::GameObject::Create("Hide UI (TEST)")->AddComponent<engine::ui::Image>();
  cover->raycastTarget = false;

  ui().SetIsHideUIFromCheat(true);
  EXPECT_TRUE(ui().IsHideUIFromCheat());
  EXPECT_EQ(camera->cullingMask, 0);
  EXPECT_TRUE(cover->raycastTarget);
  ui().SetIsHideUIFromCheat(false);
  EXPECT_FALSE(ui().IsHideUIFromCheat());
  // Bits 5 and 11 give 32 + 2048 = 2080, so the camera draws these two layers again; a mask of 0
  // drew none.
  EXPECT_EQ(camera->cullingMask, (1 << 5) | (1 << 11));  // the layers "UI" and "GameObjectUI"
  EXPECT_FALSE(cover->raycastTarget);
  EXPECT_EQ(toast->messages, (std::vector<std::string>{"Hide Camera UI", "Show Camera UI"}));
}

}  // namespace
