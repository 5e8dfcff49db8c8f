// The level-reward popup: which entries a resident is paid, the 3 s wait, the claim text written
// back, diamonds granted by the server one after another, and a refused grant that is asked again
// alone at the next close.
#include "housing/ResidentFixture.h"

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/hud/AttractedEffect.h"
#include "engine/particles/ParticleSystem.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/net/MemoryTransport.h"
#include "housing/residents/rewards/Box_ResidentReward.h"
#include "housing/residents/rewards/Popup_ResidentReward.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "server/http/HttpManager.h"
#include "state/records/Json_Client_ResidentReward.h"

namespace {

using engine::net::MemoryTransport;
using resident_test::ResidentTest;

// Sample row of Resident_001: levels 2..6 pay 10 diamonds, "ProfileImage_Resident_001",
// "Sofa_01", "Hat_0002" and 20 diamonds; its reward row and claim row are Index 1.
class ResidentRewardTest : public ResidentTest {
 protected:
  void SetUp() override {
    ResidentTest::SetUp();
    PlayerLogic::ResetStatics();
    ServerManager::ClearAuditLines();
    auto t = std::make_unique<MemoryTransport>();
    // Taken before the move, which leaves t null. Http owns the transport from then on, and mem
    // only borrows it.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    StandInPopup::Register("CheckError");
  }
  void TearDown() override {
    // Replaces the transport that mem points to, so mem must not be used after this.
    engine::net::Http::SetTransport(nullptr);
    ResidentTest::TearDown();
  }

  std::shared_ptr<Json_Client_ResidentReward> Claims() { return DataFinder::Resident().FindClientResidentRewardIdxBy(1); }

  // Resident_001 in town at that level with that claim text, then the popup opened for it as the
  // level-up talk opens it.
  Popup_ResidentReward* Open(int32_t level, const std::string& claims) {
    // Level and claims are written before the popup opens, because they decide which entries it
    // shows.
    Record("Resident_001")->Level = level;
    Claims()->Owned = claims;
    // The character is spawned and registered once per test; later calls in a case loop reuse it
    // and change only its level and claims.
    if (!resident) {
      resident = Managers::Pool().GetResident(ResidentType::Resident_001);
      resident->Init(DataFinder::Resident().FindModelResidentBy("Resident_001"));
      resident->Spawn({0, -4});
      resident->Register();
    }
    Managers::UI().ShowPopup("ResidentReward", [this] {
      // The popup learns whose rewards to show through this init message, sent to the instance
      // while it is being shown.
      SendPopupInit(Managers::UI().Popups().Instance("Popup_ResidentReward"), resident);
    });
    RunFrames(3);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_ResidentReward");
    return go ? go->GetComponent<Popup_ResidentReward>() : nullptr;
  }
  // Answers both the grant and the player info request with success. The cash of 5 is just a
  // filler: no test here reads it.
  void ReplyGrants() {
    mem->Reply("cash/earn", 200, R"({"response":{}})");
    mem->Reply("player/info", 200, R"({"response":{"player":{"id":"7"},"player_cash":{"cash":5}}})");
  }
  // Keeps the order in which the requests were sent, so comparing lists also checks that the
  // grants run in level order.
  std::vector<std::string> GrantUrls() const {
    std::vector<std::string> urls;
    for (const auto& r : mem->RequestsTo("cash/earn")) urls.push_back(r.url);
    return urls;
  }
  // The device grants of the popup (diamonds aside), as "audit type/item".
  std::vector<std::string> DeviceGrants() const {
    std::vector<std::string> out;
    // Diamonds are left out by value because the server grants them; what remains are the items
    // handed out on the device.
    for (const auto& a : ServerManager::AuditLines())
      if (a.data.find("Reward_Resident") != std::string::npos && a.value.find("Diamond") == std::string::npos)
        out.push_back(a.type + "/" + a.value);
    return out;
  }
  static std::vector<std::string> Shown(Popup_ResidentReward* popup) {
    std::vector<std::string> out;
    for (Box_ResidentReward* box : popup->gameObject()->GetComponentsInChildren<Box_ResidentReward>())
      out.push_back(box->_reward.Type + ":" + box->_reward.Reward);
    return out;
  }

  MemoryTransport* mem = nullptr;
  // Null until the first Open of a test.
  ResidentController* resident = nullptr;
};

// Levels 2 and 6 are the two diamond entries of the sample row, so they are the only ones that
// lead to a request.
constexpr const char* kLv2 = "http://game.test/cash/earn?type=ResidentReward_Lv_2&sub_id=1";
constexpr const char* kLv6 = "http://game.test/cash/earn?type=ResidentReward_Lv_6&sub_id=1";

TEST_F(ResidentRewardTest, EveryReachedUnclaimedEntryIsPaidAfterThreeSecondsAndTheClaimsEndWithASlash) {
  struct Case {
    const char* what;
    int32_t level;
    const char* before;
    std::vector<std::string> shown;
    std::vector<std::string> grants;
    const char* after;
  };
  // Entry i stands for level i + 2, and the claims are rebuilt with one flag and one slash for
  // each of the row's five entries. "False/true//false" has four flags: only the fourth is exactly
  // false, so level 5 pays Hat_0002. The missing fifth is not paid and is written as empty, which
  // gives "False/true//true//". Level 10 reaches past the row, yet only the five entries of levels
  // 2 to 6 exist to be paid.
  const std::vector<Case> cases = {
      {"one level", 3, "true/false/false/false/false", {"1:ProfileImage_Resident_001"}, {}, "true/true/false/false/false/"},
      {"a jump from 3 to 5 with 3 unclaimed", 5, "true/false/false/false/false",
       {"1:ProfileImage_Resident_001", "2:Sofa_01", "3:Hat_0002"}, {}, "true/true/true/true/false/"},
      {"diamonds", 2, "false/false/false/false/false", {"0:Diamond"}, {kLv2}, "true/false/false/false/false/"},
      {"levels beyond the row's entries pay nothing more", 10, "false/false/false/false/false/",
       {"0:Diamond", "1:ProfileImage_Resident_001", "2:Sofa_01", "3:Hat_0002", "0:Diamond"}, {kLv2, kLv6},
       "true/true/true/true/true/"},
      {"only a flag of exactly false is paid", 6, "False/true//false", {"3:Hat_0002"}, {}, "False/true//true//"},
      {"nothing unclaimed: the same claims written back", 4, "true/true/true/false/false",
       {}, {}, "true/true/true/false/false/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The transport lives through all cases, so old requests must go or they would be counted
    // again in this one.
    mem->ClearRequests();
    ReplyGrants();
    Popup_ResidentReward* popup = Open(c.level, c.before);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup), c.shown);
    EXPECT_TRUE(Managers::Game().IsTouchBlock());
    // 2.8 s stays short of the 3 s wait and the further 0.4 s passes it. The 12 frames after that
    // give the diamond grants, sent one after another, time to be answered.
    RunFor(2.8);
    EXPECT_TRUE(Managers::UI().IsPopupVisible("ResidentReward")) << "still showing";
    // Nothing is written during the wait: the text is still the one set by the case, not yet
    // rebuilt with its closing slash.
    EXPECT_EQ(Claims()->Owned, c.before);
    EXPECT_EQ(mem->CountTo("cash/earn"), 0);
    RunFor(0.4);
    RunFrames(12);
    EXPECT_EQ(GrantUrls(), c.grants);
    EXPECT_EQ(Claims()->Owned, c.after);
    EXPECT_TRUE(popup->IsPaid());
    EXPECT_FALSE(Managers::Game().IsTouchBlock());
    // Payment ends and touch is released before the popup has gone from view, so the closing gets
    // frames of its own.
    RunFrames(30);
    EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentReward"));
  }
}

TEST_F(ResidentRewardTest, TheDeviceGrantsFollowTheKindOfEachPaidEntry) {
  ReplyGrants();
  // Both diamond entries, levels 2 and 6, are already claimed. That leaves the three device kinds
  // of levels 3 to 5 and explains why no request is expected.
  Open(6, "true/false/false/false/true");
  RunFor(3.2);
  RunFrames(4);
  const std::vector<std::string> grants = DeviceGrants();
  ASSERT_EQ(grants.size(), 3u) << ::testing::PrintToString(grants);
  EXPECT_NE(grants[0].find("ProfileImage_Resident_001"), std::string::npos) << grants[0];
  EXPECT_NE(grants[1].find("Sofa_01"), std::string::npos) << grants[1];
  EXPECT_NE(grants[2].find("Hat_0002"), std::string::npos) << grants[2];
  EXPECT_EQ(mem->CountTo("cash/earn"), 0);
}

TEST_F(ResidentRewardTest, ProfileImagesAndCostumesFlyFromThePopup) {
  // The second argument is a typed null pointer that only tells the lambda which effect component
  // to add; it is never dereferenced.
  auto makeEffect = [](const char* name, auto* tag) {
    using Effect = std::remove_pointer_t<decltype(tag)>;
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* ps = engine::GameObject::Create("Effect", go)->AddComponent<engine::ParticleSystem>();
    go->AddComponent<Effect>()->_attractedEffect = engine::Handle<engine::ParticleSystem>(ps);
    return ps;
  };
  // The effects must exist before the popup pays, since the pay step is what anchors them.
  engine::ParticleSystem* profile = makeEffect("ProfileEffect", static_cast<ProfileImageAttractedEffect*>(nullptr));
  engine::ParticleSystem* costume = makeEffect("CostumeEffect", static_cast<CustumeAttractedEffect*>(nullptr));
  ReplyGrants();
  Popup_ResidentReward* popup = Open(6, "true/false/false/false/true");
  ASSERT_NE(popup, nullptr);
  // 2.5 s is inside the wait; the later 0.7 s brings the total to 3.2 s, just past it.
  RunFor(2.5);
  EXPECT_EQ(profile->anchor.Get(), nullptr) << "nothing flies before the pay";
  RunFor(0.7);
  // Each shot starts at the popup and follows it.
  for (engine::ParticleSystem* ps : {profile, costume})
    EXPECT_EQ(ps->anchor.Get(), popup->gameObject()) << ps->gameObject()->parent()->name();
}

TEST_F(ResidentRewardTest, OutsideLevelsTwoToTenThePopupClosesAtOnceAndChangesNothing) {
  // 1 and 11 are the nearest values outside the range. All flags are false, so at 11 every entry
  // would be owed if the level were not checked first.
  for (const int32_t level : {1, 0, 11}) {
    SCOPED_TRACE(level);
    Popup_ResidentReward* popup = Open(level, "false/false/false/false/false");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup).empty());
    RunFrames(30);
    EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentReward"));
    // Runs beyond the 3 s wait to prove that no payment is still pending after the popup has
    // closed.
    RunFor(4);
    EXPECT_EQ(Claims()->Owned, "false/false/false/false/false");
    EXPECT_EQ(mem->CountTo("cash/earn"), 0);
    EXPECT_TRUE(DeviceGrants().empty());
  }
}

TEST_F(ResidentRewardTest, EachGrantCarriesTheClaimsAsTheyWillBeAndARefusedOneIsAskedAloneAgain) {
  int calls = 0;
  mem->On("cash/earn", [&calls](const engine::net::HttpRequest&) {
    ++calls;
    // The second call is the level 6 grant of the first round. The third, its repeat, succeeds.
    return calls == 2 ? engine::net::HttpResponse::Reply(422, R"({"message":"REFUSED"})")
                      : engine::net::HttpResponse::Reply(200, R"({"response":{}})");
  });
  mem->Reply("player/info", 200, R"({"response":{"player":{"id":"7"},"player_cash":{"cash":5}}})");
  Popup_ResidentReward* popup = Open(6, "false/false/false/false/false");
  ASSERT_NE(popup, nullptr);
  RunFor(3.2);
  RunFrames(10);
  const auto requests = mem->RequestsTo("cash/earn");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].url, kLv2);
  EXPECT_EQ(requests[1].url, kLv6);
  // The dumps travel as the request bodies' JSON: the claim row's slashes are escaped there.
  const auto carries = [](const std::string& body, const std::string& claims) {
    return body.find(claims) != std::string::npos;
  };
  // The first body already marks level 2 as claimed, before the server has answered, and leaves
  // level 6 false; the second body adds level 6. Levels 3 to 5 stay false in both, because device
  // items are not part of a diamond grant. Either way of escaping the slashes is accepted.
  EXPECT_TRUE(carries(requests[0].body, R"(true\\/false\\/false\\/false\\/false\\/)") ||
              carries(requests[0].body, R"(true/false/false/false/false/)"))
      << requests[0].body;
  EXPECT_TRUE(carries(requests[1].body, R"(true\\/false\\/false\\/false\\/true\\/)") ||
              carries(requests[1].body, R"(true/false/false/false/true/)"))
      << requests[1].body;
  EXPECT_FALSE(popup->IsPaid()) << "a refused grant keeps the popup open";
  EXPECT_TRUE(Managers::UI().IsPopupVisible("ResidentReward"));
  // The flag sent with the refused grant is not kept: level 6 reads false again, while level 2
  // stays true and so is not asked for twice.
  EXPECT_EQ(Claims()->Owned, "true/false/false/false/false/") << "the accepted grant is kept";
  // Device items wait until every diamond grant is accepted, so one refusal holds back levels 3 to
  // 5 as well.
  EXPECT_TRUE(DeviceGrants().empty());

  // Closing an unpaid popup starts the payment again with what is still owed. Level 6 is now
  // accepted, then the three device items follow and the claims are completed.
  popup->Hide();
  RunFrames(10);
  const auto again = mem->RequestsTo("cash/earn");
  ASSERT_EQ(again.size(), 3u) << "only the refused grant is asked again";
  EXPECT_EQ(again[2].url, kLv6);
  EXPECT_TRUE(popup->IsPaid());
  EXPECT_EQ(Claims()->Owned, "true/true/true/true/true/");
  EXPECT_EQ(DeviceGrants().size(), 3u);
  // Once paid, another close must not start a payment, so the request count stays at 3.
  popup->Hide();
  RunFrames(10);
  EXPECT_EQ(mem->CountTo("cash/earn"), 3) << "closed once";
}

TEST_F(ResidentRewardTest, AForcedCloseAndAResidentWithoutRewardRowPayNothing) {
  Popup_ResidentReward* popup = Open(4, "false/false/false/false/false");
  ASSERT_NE(popup, nullptr);
  // Closed before the wait is over. The 4 s that follow would let a surviving timer pay, and touch
  // must be released even though no payment ran.
  popup->ForcedHide();
  RunFor(4);
  EXPECT_EQ(mem->CountTo("cash/earn"), 0);
  EXPECT_EQ(Claims()->Owned, "false/false/false/false/false");
  EXPECT_FALSE(Managers::Game().IsTouchBlock());

  // Only the reward row is removed. The claim row stays, so Open can still write to it and the
  // test can see that it is unchanged.
  std::erase_if(data().Model_ResidentRewardList, [](const auto& row) { return row.CodeName == "Resident_001"; });
  Open(4, "false/false/false/false/false");
  RunFor(3.2);
  RunFrames(4);
  EXPECT_TRUE(LogContains("[Gift] No reward row : Resident_001"));
  EXPECT_EQ(mem->CountTo("cash/earn"), 0);
  EXPECT_TRUE(DeviceGrants().empty());
  EXPECT_EQ(Claims()->Owned, "false/false/false/false/false");
}

TEST_F(ResidentRewardTest, AnUnknownRewardTypePaysNothingAndIsLogged) {
  for (auto& row : data().Model_ResidentRewardList)
    if (row.CodeName == "Resident_001") row.Type = "0/7/2/3/0";
  ReplyGrants();
  Open(3, "true/false/false/false/false");
  RunFor(3.2);
  RunFrames(4);
  EXPECT_TRUE(DeviceGrants().empty());
  EXPECT_TRUE(LogContains("[Gift] Unknown reward type : 7 / Reward : ProfileImage_Resident_001"));
  // The flag of level 3 still turns true: an entry of unknown type counts as claimed although
  // nothing was granted for it.
  EXPECT_EQ(Claims()->Owned, "true/true/false/false/false/");
}

}  // namespace
