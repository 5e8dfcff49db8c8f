// The red-dot badges: the rules of the NoticeIcon members, their life on eChackNotification and
// the shop button's badge.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/PopupFixture.h"
#include "core/UIManager.h"
#include "core/hud/badges/NoticeRules.h"
#include "core/hud/buttons/UI_Shop.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "missions/TutorialManager.h"
#include "missions/mentor/GameMentor.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_MergeItemLog.h"
#include "state/records/Json_Client_ShopCustomizeSlot.h"
#include "state/records/Json_Client_ShopSpecialSale.h"

namespace {

class NoticeBadgeTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    player = &EnterTown();
    Reset();
  }
  // No badge reason at all.
  void Reset() {
    // The currency rule is quiet when all three counts are 3, and the cases show that a single
    // count of 2 is enough to raise it.
    player->ShopAdDiamondCount = player->ShopAdCoinCount = player->ShopAdFurnitureCoinCount = 3;
    // ShopRoulletCount keeps its value from the case before, so a case that enables the roulette
    // has to set the count as well.
    player->ShopRoulletEnable = false;
    player->IsSpecialPackageNotification = false;
    DataManager& data = Managers::Data();
    data.Client_ShopCustomizeSlotList.clear();
    // A default slot carries no advert. The list still needs an entry, because the costume case
    // changes its front element.
    data.Client_ShopCustomizeSlotList.push_back(std::make_shared<Json_Client_ShopCustomizeSlot>());
    data.Client_ShopSpecialSaleList.clear();
    // The watched sale starts with one purchase left, so it does not count as sold out. It is also
    // the front element that the sold-out case sets to 0.
    AddSale(SpecialSaleNotice::kSaleIndex, 1);
    data.Client_MergeItemLog.clear();
  }
  void TearDown() override {
    // Tests in the derived fixture turn the tutorial flag on, so it is cleared here before the
    // base fixture tears down.
    Managers::Tutorial().IsTutorial = false;
    ScreenTest::TearDown();
  }

 public:
  // Public because a table case calls it through a NoticeBadgeTest reference, and C++ gives the
  // derived test class no protected access through a reference to its base.
  void AddSale(int32_t index, int32_t buyLimit) {
    auto sale = std::make_shared<Json_Client_ShopSpecialSale>();
    sale->Index = index;
    sale->BuyLimit = buyLimit;
    Managers::Data().Client_ShopSpecialSaleList.push_back(sale);
  }

 protected:
  // Runs one frame so that the badge has made its first check. The returned badge may therefore
  // already be inactive, as it is when no reason is set.
  template <class T>
  T* MakeBadge(engine::GameObject* parent = nullptr) {
    auto* go = engine::GameObject::Create("Notice");
    if (parent) go->SetParent(parent);
    auto* badge = go->AddComponent<T>();
    RunFrames(1);
    return badge;
  }

  // Points at the player record that EnterTown returns; the fixture does not own it.
  Json_Client_Player* player = nullptr;
};

TEST_F(NoticeBadgeTest, EachMemberFollowsItsRule) {
  // The booleans are the expected answers in the order in which the loop checks them, so a new
  // rule needs a field, a column in every row and an expectation.
  struct Case {
    const char* what;
    std::function<void(NoticeBadgeTest&, Json_Client_Player&)> set;
    bool currency, customize, furnitureSet, merge, roullet, specialSale, shopButton;
  };
  // The last column is true exactly when the currency, costume, package, roulette or special-sale
  // column is. The merge item raises its own badge but not the shop button's.
  const Case cases[] = {
      {"nothing waits", [](NoticeBadgeTest&, Json_Client_Player&) {}, false, false, false, false, false, false, false},
      {"advert counts 3, 3 and 2",
       [](NoticeBadgeTest&, Json_Client_Player& p) { p.ShopAdFurnitureCoinCount = 2; },
       true, false, false, false, false, false, true},
      {"diamond adverts at 2", [](NoticeBadgeTest&, Json_Client_Player& p) { p.ShopAdDiamondCount = 2; },
       true, false, false, false, false, false, true},
      {"costume slot advert",
       [](NoticeBadgeTest&, Json_Client_Player&) { Managers::Data().Client_ShopCustomizeSlotList.front()->SlotAD = true; },
       false, true, false, false, false, false, true},
      {"package notice", [](NoticeBadgeTest&, Json_Client_Player& p) { p.IsSpecialPackageNotification = true; },
       false, false, true, false, false, false, true},
      {"merge item found, not rewarded",
       [](NoticeBadgeTest&, Json_Client_Player&) {
         auto log = std::make_shared<Json_Client_MergeItemLog>();
         // The reward flag keeps its default of not rewarded, so found is the one difference from
         // the next case, which must stay quiet.
         log->IsFound = true;
         Managers::Data().Client_MergeItemLog.push_back(log);
       },
       false, false, false, true, false, false, false},
      {"merge item neither found nor rewarded",
       [](NoticeBadgeTest&, Json_Client_Player&) {
         Managers::Data().Client_MergeItemLog.push_back(std::make_shared<Json_Client_MergeItemLog>());
       },
       false, false, false, false, false, false, false},
      {"roulette with a draw left",
       [](NoticeBadgeTest&, Json_Client_Player& p) {
         p.ShopRoulletEnable = true;
         // Both conditions are needed: enabled with 1 draw raises the badge, while enabled with 0
         // draws in the next case does not.
         p.ShopRoulletCount = 1;
       },
       false, false, false, false, true, false, true},
      {"roulette without draws",
       [](NoticeBadgeTest&, Json_Client_Player& p) {
         p.ShopRoulletEnable = true;
         p.ShopRoulletCount = 0;
       },
       false, false, false, false, false, false, false},
      {"special sale sold out",
       [](NoticeBadgeTest&, Json_Client_Player&) { Managers::Data().Client_ShopSpecialSaleList.front()->BuyLimit = 0; },
       false, false, false, false, false, true, true},
      {"another sale sold out", [](NoticeBadgeTest& t, Json_Client_Player&) { t.AddSale(1001, 0); },
       false, false, false, false, false, false, false},
      {"no costume slot at all",
       [](NoticeBadgeTest&, Json_Client_Player&) { Managers::Data().Client_ShopCustomizeSlotList.clear(); },
       false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from the quiet state, so a reason set by one row cannot leak into the
    // next.
    Reset();
    c.set(*this, *player);
    // The rules are asked on temporary badges that belong to no game object, so ShouldEnableNotice
    // must work from the shared data alone.
    EXPECT_EQ(CurrencyNotice().ShouldEnableNotice(), c.currency);
    EXPECT_EQ(CustomizeNotice().ShouldEnableNotice(), c.customize);
    EXPECT_EQ(FurnitureSetNotice().ShouldEnableNotice(), c.furnitureSet);
    EXPECT_EQ(MergeItemInfoNotice().ShouldEnableNotice(), c.merge);
    EXPECT_EQ(RoulletNotice().ShouldEnableNotice(), c.roullet);
    EXPECT_EQ(SpecialSaleNotice().ShouldEnableNotice(), c.specialSale);
    EXPECT_EQ(ShopUIButtonNotice().ShouldEnableNotice(), c.shopButton);
  }
}

TEST_F(NoticeBadgeTest, AHiddenBadgeHearsNoRecheckUntilItsOwnerAsks) {
  auto* badge = MakeBadge<CurrencyNotice>();
  EXPECT_FALSE(badge->gameObject()->activeSelf()) << "the first frame checks the rule";
  // A count of 0 satisfies the currency rule from here on, so the badge stays hidden only because
  // the event does not reach it.
  player->ShopAdCoinCount = 0;
  ObserverManager::Raise(Managers::Observer().eChackNotification);
  EXPECT_FALSE(badge->gameObject()->activeSelf()) << "a hidden badge does not listen";
  // The direct call works on an inactive badge, and by showing it makes it listen again. That is
  // why the next raise can hide it.
  badge->CheckCondition();
  EXPECT_TRUE(badge->gameObject()->activeSelf());
  player->ShopAdCoinCount = 3;
  ObserverManager::Raise(Managers::Observer().eChackNotification);
  EXPECT_FALSE(badge->gameObject()->activeSelf()) << "a shown badge rechecks on the event";
}

// Builds a shop button by hand, with its badge as a child object, on top of the quiet data state
// of the base fixture.
class ShopButtonTest : public NoticeBadgeTest {
 protected:
  void SetUp() override {
    NoticeBadgeTest::SetUp();
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    StandInPopup::Register("Shop");
    auto* go = engine::GameObject::Create("UI_Shop");
    notice = engine::GameObject::Create("Notice");
    notice->SetParent(go);
    badge = notice->AddComponent<ShopUIButtonNotice>();
    shop = go->AddComponent<UI_Shop>();
    // The badge is wired up before the first frame runs, so the button already has it when it
    // starts.
    shop->_notice = badge;
    RunFrames(1);
  }
  engine::GameObject* notice = nullptr;
  ShopUIButtonNotice* badge = nullptr;
  UI_Shop* shop = nullptr;
};

TEST_F(ShopButtonTest, APressOpensTheShopBehindTheInkAndSwitchesTheBadgeOff) {
  EXPECT_EQ(Managers::UI().Shop.Get(), shop);
  // One count below 3 gives the badge a reason that lasts through the whole test. Any later hiding
  // comes from the press, not from the rule.
  player->ShopAdCoinCount = 1;
  badge->CheckCondition();
  ASSERT_TRUE(notice->activeSelf());
  shop->TryShowPopup();
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_TRUE(shop->IsCoinPlaying());
  shop->TryShowPopup();  // inside the coin animation: ignored
  EXPECT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Shop"); }, 3));
  ObserverManager::Raise(Managers::Observer().eChackNotification);
  EXPECT_FALSE(notice->activeSelf()) << "switched off, it hears no recheck";
  shop->Enable();
  EXPECT_TRUE(notice->activeSelf()) << "the button's Enable rechecks it";
}

TEST_F(ShopButtonTest, ARefusedTutorialPressStillSwitchesTheBadgeOff) {
  player->ShopAdCoinCount = 1;
  badge->CheckCondition();
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  // The None key is active but does not let the shop through, so the press below is refused while
  // the badge is still switched off.
  tutorial.AddKey(TutorialKey::None);
  shop->TryShowPopup();
  EXPECT_FALSE(shop->IsCoinPlaying()) << "the plain None key does not admit the shop";
  EXPECT_FALSE(notice->activeSelf());
  RunFor(1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop"));

  shop->Enable();
  EXPECT_FALSE(notice->activeSelf()) << "Enable does nothing while the Shop key is not active";
  tutorial.AddKey(TutorialKey::Shop);
  // Enable needs the Shop key but does not use it up: the press that follows is still admitted,
  // and that press removes the key.
  shop->Enable();
  EXPECT_TRUE(notice->activeSelf());
  shop->TryShowPopup();
  EXPECT_TRUE(shop->IsCoinPlaying());
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::Shop)) << "the press takes the key";
}

TEST_F(ShopButtonTest, TheShopOpensOnTheTabTheGuideAskedFor) {
  auto* mentor = engine::GameObject::Create("GameMentor")->AddComponent<GameMentor>();
  Managers::Game().Mentor = mentor;
  // The requested tab waits in this string until the shop has opened.
  mentor->GameMentorShopType = "Furniture";
  shop->TryShowPopup();
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Shop"); }, 3));
  // Being visible is not enough, since the request is sent from the show callback some frames
  // later. One frame beyond that count makes sure it has run.
  RunFrames(UIManager::kShowCallbackFrames + 1);
  EXPECT_TRUE(mentor->GameMentorShopType.empty()) << "the request is cleared once sent";
}

}  // namespace
