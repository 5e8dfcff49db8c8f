// The mailbox and its detail popup: rewards collapsed into group icons, the expiry dates, the
// rows' taps (a claim, or the detail popup for reward type 3, each once), the limit notice and
// the daily advert row that pays 50 diamonds once a day.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/MailManager.h"
#include "account/mail/MailboxPopups.h"
#include "account/mail/UI_Mailbox.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "localserver/MailEndpoints.h"
#include "server/IAPManager.h"
#include "state/records/Json_Client_Player.h"
#include "support/LosingTransport.h"
#include "support/SignedInServerFixture.h"

namespace {

// Expected cell for a single reward. Without an icon name the cell stands for the reward's own
// picture; with one, such as "Furniture", for the picture of its kind.
MailRewardCell Cell(const RewardData& r, std::string icon = {}) { return {r, std::move(icon), false}; }
// Expected cell for several rewards drawn as one: it carries no reward, just the group's icon.
MailRewardCell Group(std::string icon) { return {{}, std::move(icon), true}; }

// Builds the expected lists without the game's own parser, so a fault there can't hide in both
// sides of a comparison.
std::vector<RewardData> Rewards(const std::string& text) {
  std::vector<RewardData> out;
  std::size_t start = 0;
  std::vector<std::string> pieces;
  // The bound includes the end of the text, so a trailing slash yields one last empty piece. The
  // loop ends through the break once no further slash is found.
  while (start <= text.size()) {
    const std::size_t end = text.find('/', start);
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Comparing i + 2 with the size also holds for fewer than three pieces, where subtracting from
  // the unsigned size would wrap round. With 7 pieces, triples start at 0 and 3 and the last piece
  // is dropped.
  for (std::size_t i = 0; i + 2 < pieces.size(); i += 3) out.push_back({pieces[i], pieces[i + 1], pieces[i + 2]});
  return out;
}

// The same rewards and sender go through both forms: Row, the short one in the list, and Detail,
// the one in the popup, which has room for more cells.
TEST(MailCells, RowsAndTheDetailGroupTheirRewards) {
  const RewardData coins{"Currency", "100", "2h"}, fish{"Currency", "102", "50"}, catnip{"Currency", "103", "5"};
  const RewardData dia{"Dia", "101", "10"}, sofa{"Furniture", "Sofa_01", "1"}, hair{"Customize", "Hair_0002", "1"};
  const RewardData picture{"ProfileImage", "ProfileImage_Resident_001", "1"};
  struct Case {
    const char* name;
    std::vector<RewardData> rewards;
    const char* sender;
    std::vector<MailRewardCell> row;
    std::vector<MailRewardCell> detail;
  };
  // Five kinds become one gift icon in a row, but five cells in the detail. Two currencies stay
  // apart and three are merged. Two gifts from a resident's profile image are grouped as random
  // gifts, while a resident's coins are shown plainly. The forms part ways for a costume set, for
  // remodeling with guests, and for packages, where the icons are "IAP" and "Recipe". Of several
  // Dia or TokenEvent rewards just the first gets a cell.
  const std::vector<Case> cases = {
      {"five kinds", {coins, dia, sofa, hair, picture}, "Partner",
       {Group("Gift")},
       {Cell(coins), Cell(dia), Cell(sofa, "Furniture"), Cell(hair, "Customize"), Group("Gift")}},
      {"three currencies", {coins, fish, catnip}, "Partner", {Group("Currency")}, {Group("Currency")}},
      {"two currencies", {coins, fish}, "Partner", {Cell(coins), Cell(fish)}, {Cell(coins), Cell(fish)}},
      {"a resident's gifts", Rewards("Currency/201/1/Currency/202/1"), "ProfileImage_Resident_002",
       {Group("RandomGift")}, {Group("RandomGift")}},
      {"a resident's coins", {coins}, "Resident_002", {Cell(coins)}, {Cell(coins)}},
      {"three gifts", Rewards("Currency/201/1/Currency/202/1/Currency/203/1"), "Partner", {Group("Gift")},
       {Group("Gift")}},
      {"a costume set", Rewards("SetCustomize/3/1"), "Partner", {Cell({"SetCustomize", "3", "1"}, "Customize")}, {}},
      {"packages", Rewards("Currency/501/1/Currency/502/1/Currency/503/1"), "Partner", {Group("IAP")},
       {Group("Recipe")}},
      {"only the first of a kind", Rewards("Dia/101/1/Dia/101/2/TokenEvent/Event_A/3/TokenEvent/Event_B/4"), "P",
       {Cell({"Dia", "101", "1"}), Cell({"TokenEvent", "Event_A", "3"})},
       {Cell({"Dia", "101", "1"}), Cell({"TokenEvent", "Event_A", "3"})}},
      {"remodeling and guests", Rewards("RemodelingDeco/Deco_01/1/Celeb/106/1/Gift/201/1"), "P", {Group("Gift")}, {}},
      {"nothing", {}, "P", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mail_cells::Row(c.rewards, c.sender), c.row) << c.name;
    EXPECT_EQ(mail_cells::Detail(c.rewards, c.sender), c.detail) << c.name;
  }
}

TEST(MailCells, KindsSenderAndExpiry) {
  // Recipes and token events are not counted among the kinds.
  EXPECT_FALSE(mail_cells::HasManyKinds(Rewards("Currency/100/1/Dia/101/1/Currency/401/1/TokenEvent/E/1")));
  // Currency 201 counts as a kind of its own beside currency 100, which with diamonds and the
  // remodeling set is enough. In the line above, 401 and the token event leave only two.
  EXPECT_TRUE(mail_cells::HasManyKinds(Rewards("Currency/100/1/Dia/101/1/Currency/201/1/SetRemodeling/1/1")));
  // The sender's name ends at the first "@"; whatever follows, further signs included, is ignored.
  EXPECT_EQ(mail_cells::SenderName("ProfileImage_NPC_002@Mail_Resident_003@x"), "ProfileImage_NPC_002");
  EXPECT_EQ(mail_cells::SenderName("Partner"), "Partner");
  EXPECT_EQ(mail_cells::SenderName(""), "");
  EXPECT_EQ(mail_cells::ExpiryDate(0), "1970/1/1");
  // Exactly 20849 days after 1970 began, so midnight UTC. A zone west of it would give the 30th,
  // which makes this a check on the time zone too. Month and day carry no leading zero.
  EXPECT_EQ(mail_cells::ExpiryDate(1801353600), "2027/1/31");
  // Noon UTC on the day after 29 February, so the leap day has to be counted.
  EXPECT_EQ(mail_cells::ExpiryDate(1709294400), "2024/3/1");
}

// Opens the real mailbox in a loaded town and reads what its rows and cells show. Replies come
// from the local server through a transport that can hold them, which gives a test time to act
// while a claim is open.
class MailboxTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    Managers::Resource().Load();  // the icon atlases, as the title loads them
    testing_support::GreetingsDone();
    LoadTownWithBalance();
    ASSERT_TRUE(RunUntil([] { return !Managers::Mail().MailList.empty(); }, 5));
    // The atlases come in after Load returns, and the sprite checks would find nothing before
    // then.
    ASSERT_TRUE(RunUntil([] { return !Managers::Resource().IconAtlasList().empty(); }, 5));
  }
  // The raw pointer is kept for holding and releasing replies; ownership goes to the HTTP layer
  // with the returned transport.
  std::unique_ptr<engine::net::HttpTransport> WrapTransport(std::unique_ptr<engine::net::HttpTransport> curl) override {
    auto losing = std::make_unique<testing_support::LosingTransport>(std::move(curl));
    transport = losing.get();
    return losing;
  }
  // Waits until no request is open. A reply's effect on the screen may need another frame, so
  // callers often run one afterwards.
  bool Settle() { return RunUntil([] { return engine::net::Http::Transport().InFlight() == 0; }, 5); }
  // Opened from the main screen's button, with its rows drawn from the list reply.
  Popup_Mailbox* Open() {
    // The town's opening touch block lifts first.
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(engine::ui::Press("Canvas - Main/UI_Mailbox")); }, 10));
    EXPECT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Mailbox"); }, 5));
    RunFrames(2);
    // Opening asks the server for the list, so the rows are complete only after this reply and the
    // frame that follows.
    EXPECT_TRUE(Settle());
    RunFrames(1);
    return Find<Popup_Mailbox>("Popup_Mailbox");
  }
  // T must be the component on the popup's own object. Gives null if the popup has no instance or
  // lacks that component, so callers assert on it.
  template <class T>
  static T* Find(const char* name) {
    engine::GameObject* go = Managers::UI().Popups().Instance(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Looks among the rows now shown. Drawing the list again can replace or refill them, so a row
  // has to be looked up again afterwards.
  static Box_Mail* Row(Popup_Mailbox* popup, const std::string& title) {
    for (Box_Mail* row : popup->ShownRows())
      if (row->GetMail().Title == title) return row;
    return nullptr;
  }
  static std::vector<std::string> Icons(const MailRewardCells& cells) {
    std::vector<std::string> out;
    for (Box_MailReward* cell : cells.Shown()) out.push_back(cell->IconName());
    return out;
  }
  // The sprite each shown cell draws ("" when its icon has no atlas entry).
  static std::vector<std::string> Sprites(const MailRewardCells& cells) {
    // Differs from Icons, which gives the name a cell asked for: a name without a sprite in the
    // atlas passes there but is empty here.
    std::vector<std::string> out;
    for (Box_MailReward* cell : cells.Shown()) out.push_back(cell->_rewardIcon->sprite);
    return out;
  }
  // Takes the parents into account, so an object that is on inside a hidden panel counts as not
  // shown. Use activeSelf to ask about the object's own switch.
  static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
  static std::string Text(engine::ui::Text* t) { return t ? std::string(t->text()) : std::string("<none>"); }
  testing_support::LosingTransport* transport = nullptr;
};

// Compares rows of the sample mails with what the player should see: icon names, the sprites
// really drawn, value texts and dates.
TEST_F(MailboxTest, RowsShowTheirSendersGroupsAndDates) {
  Popup_Mailbox* popup = Open();
  ASSERT_NE(popup, nullptr);
  // One row for each mail; the advert row is not among ShownRows.
  EXPECT_EQ(popup->ShownRows().size(), Managers::Mail().MailList.size());
  EXPECT_TRUE(Shown(popup->_panel_Maillist));
  EXPECT_FALSE(Shown(popup->_panel_EmptyMail));
  EXPECT_TRUE(Shown(Managers::UI().Popups().Instance("Popup_Mailbox")));
  EXPECT_TRUE(UI_Mailbox::HasNotice());
  // The button hides with the main-screen controls while the popup shows; its badge stays on.
  engine::GameObject* badge = engine::ui::FindUIObject("Canvas - Main/UI_Mailbox/Notice");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->activeSelf());

  Box_Mail* bundle = Row(popup, "A bundle of everything");
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(Icons(bundle->_cells), (std::vector<std::string>{"Gift"}));
  EXPECT_EQ(Sprites(bundle->_cells), (std::vector<std::string>{"Icon_Gift"})) << "group icons are drawn";
  EXPECT_EQ(Text(bundle->_expireTMP), "2099/12/31");
  Box_Mail* supplies = Row(popup, "Market supplies");
  ASSERT_NE(supplies, nullptr);
  EXPECT_EQ(Icons(supplies->_cells), (std::vector<std::string>{"Currency"}));
  EXPECT_EQ(Sprites(supplies->_cells), (std::vector<std::string>{"Icon_Currency"}));
  EXPECT_FALSE(Shown(supplies->_expireTMP->gameObject())) << "expiry -1 shows no date";
  Box_Mail* income = Row(popup, "Two hours of income");
  ASSERT_NE(income, nullptr);
  // Asserted before the first cell is read, as an empty list would have no element 0.
  ASSERT_EQ(income->_cells.Shown().size(), 1u);
  EXPECT_EQ(Text(income->_cells.Shown()[0]->_rewardTMP), "2h") << "the value text unchanged";
  EXPECT_EQ(Text(income->_expireTMP), "2099/1/1");
  Box_Mail* neighbour = Row(popup, "Presents from a neighbour");
  ASSERT_NE(neighbour, nullptr);
  EXPECT_EQ(Icons(neighbour->_cells), (std::vector<std::string>{"RandomGift"}));
  EXPECT_EQ(Sprites(neighbour->_cells), (std::vector<std::string>{"Icon_RandomGift"}));
  // Every group icon a row or the detail popup may show has its sprite.
  for (const char* group : {"Gift", "Currency", "RandomGift", "Furniture", "Customize", "Recipe", "IAP"})
    EXPECT_NE(Managers::Resource().GetSprite(AtlasType::Icon, group), nullptr) << group;
  EXPECT_EQ(neighbour->NpcName(), "ProfileImage_Resident_002");
}

// Goes from the row to the detail popup, claims there, and ends back in a mailbox drawn without
// the mail.
TEST_F(MailboxTest, TheDetailPopupShowsEveryKindAndClaimsOnce) {
  Popup_Mailbox* popup = Open();
  ASSERT_NE(popup, nullptr);
  Box_Mail* bundle = Row(popup, "A bundle of everything");
  ASSERT_NE(bundle, nullptr);
  // Copied now, because the row's mail may be gone or changed by the time it is compared.
  const int64_t id = bundle->GetMail().Id;
  bundle->SelectMail();  // reward type 3: the detail popup, no claim
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Mailbox_Detail"); }, 5));
  RunFrames(2);
  EXPECT_FALSE(Managers::Mail().IsClaiming);
  auto* detail = Find<Popup_Mailbox_Detail>("Popup_Mailbox_Detail");
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->GetMail().Id, id);
  EXPECT_EQ(Icons(detail->_cells), (std::vector<std::string>{"Coin", "Diamond", "Furniture", "Customize", "Gift"}));
  const std::vector<std::string> sprites = Sprites(detail->_cells);
  ASSERT_EQ(sprites.size(), 5u);
  // Skips the coin and diamond cells and checks the three drawn with a kind's or group's icon. The
  // size asserted above makes the + 2 valid.
  EXPECT_EQ(std::vector<std::string>(sprites.begin() + 2, sprites.end()),
            (std::vector<std::string>{"Icon_Furniture", "Icon_Customize", "Icon_Gift"}));
  EXPECT_EQ(Text(detail->_contentTMP), "Coins, diamonds, a lamp, a hairstyle and a picture.");

  // With the reply held, the second ReadMail falls while the first claim is still open.
  transport->held = {"mail/reward"};
  detail->ReadMail();
  detail->ReadMail();
  // Set as soon as the claim starts, before the server has answered.
  EXPECT_TRUE(detail->IsRead());
  ASSERT_TRUE(RunUntil([&] { return transport->HeldReplies() == 1; }, 5));
  // Emptied before the release, so that later replies aren't held in turn and Settle can finish.
  transport->held.clear();
  transport->ReleaseHeld();
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("MailReward"); }, 5));
  ASSERT_TRUE(Settle());
  RunFrames(3);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Mailbox_Detail"));
  EXPECT_FALSE(popup->HasSelectMail);
  EXPECT_EQ(Row(popup, "A bundle of everything"), nullptr) << "the list is drawn again without it";
  // The rewards popup hides the limit notice while it shows.
  EXPECT_FALSE(Shown(popup->_limitText));
  // Closing the rewards popup is what brings the limit notice back; it was hidden in the check
  // above.
  if (engine::GameObject* reward = Managers::UI().Popups().Instance("Popup_MailReward"))
    if (auto* p = reward->GetComponent<PopupBase>()) p->Hide();
  RunFrames(3);
  EXPECT_TRUE(Shown(popup->_limitText));
}

// Covers the two ways a row can be out of step: tapped again before the answer, and showing a mail
// the server no longer has.
TEST_F(MailboxTest, ARowTappedTwiceClaimsOnceAndAFailedClaimKeepsItMarked) {
  StandInPopup::Register("CheckError");
  Popup_Mailbox* popup = Open();
  ASSERT_NE(popup, nullptr);
  Box_Mail* supplies = Row(popup, "Market supplies");
  ASSERT_NE(supplies, nullptr);
  // Claimed elsewhere meanwhile: the server refuses this claim.
  const int64_t id = supplies->GetMail().Id;
  // Takes the mail directly in the server's store, so the device still lists it and its own claim
  // comes second.
  ASSERT_EQ(localserver::MailStore(server->store()).Take(account, id, {}, 0), localserver::MailStore::Claim::Claimed);
  transport->held = {"mail/reward"};
  supplies->SelectMail();
  supplies->SelectMail();
  ASSERT_TRUE(RunUntil([&] { return transport->HeldReplies() == 1; }, 5));
  // The wait above ends at the first held reply. These frames give a second claim time to appear
  // before the count is checked.
  RunFrames(5);
  EXPECT_EQ(transport->HeldReplies(), 1u) << "one claim";
  transport->held.clear();
  transport->ReleaseHeld();
  ASSERT_TRUE(Settle());
  RunFrames(1);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("CheckError"));
  // A refusal doesn't undo the mark, so the old row can't start another claim.
  EXPECT_TRUE(supplies->IsRead()) << "until the list is drawn again";
  EXPECT_NE(Row(popup, "Market supplies"), nullptr);

  // Drawn again, the rows can be tapped again.
  Box_Mail* income = Row(popup, "Two hours of income");
  ASSERT_NE(income, nullptr);
  // Asks the server for the list anew, which drops the mail taken there. Rows found earlier are no
  // longer reliable, so the income row is looked up again below.
  popup->MailInit();
  ASSERT_TRUE(Settle());
  RunFrames(1);
  EXPECT_EQ(Row(popup, "Market supplies"), nullptr);
  income = Row(popup, "Two hours of income");
  ASSERT_NE(income, nullptr);
  EXPECT_FALSE(income->IsRead());
  // The claim removes this row, so the id is kept for the search through MailList at the end.
  const int64_t incomeId = income->GetMail().Id;
  income->SelectMail();
  ASSERT_TRUE(RunUntil([] { return !Managers::Mail().IsClaiming; }, 5) && Settle());
  RunFrames(1);
  EXPECT_EQ(Row(popup, "Two hours of income"), nullptr);
  for (const Mail& m : Managers::Mail().MailList) EXPECT_NE(m.Id, incomeId);
}

// Runs the advert three times: refused by the server, paid, and tapped again on the same day.
TEST_F(MailboxTest, TheAdvertRowPaysFiftyDiamondsOnceADay) {
  Managers::IAP().Apply_RemoveAD = true;  // the reward comes at once
  Popup_Mailbox* popup = Open();
  ASSERT_NE(popup, nullptr);
  Json_Client_Player* player = Managers::Data().PlayerData();
  // True means that today's advert is still to be watched; paying the reward turns it false.
  ASSERT_TRUE(player->DailyMailAd);
  EXPECT_TRUE(Shown(popup->_mailAd->_adImg));
  EXPECT_FALSE(Shown(popup->_mailAd->_completeImg));

  // A refused grant (the balance at its limit) leaves the advert to watch again.
  StandInPopup::Register("CheckError");
  // At the highest balance another 50 can't be added, so the server refuses the grant.
  ASSERT_TRUE(Ledger().SetBalance(account, localserver::CashLedger::kMaxBalance));
  popup->ViewAD();
  ASSERT_TRUE(Settle());
  RunFrames(2);
  EXPECT_TRUE(player->DailyMailAd);
  EXPECT_TRUE(Shown(popup->_mailAd->_adImg));
  // The limit was set on the server alone. Going back to the balance the game knows makes room for
  // the 50 and keeps the sum below correct.
  ASSERT_TRUE(Ledger().SetBalance(account, static_cast<int64_t>(Managers::Game().PlayerCash)));

  const double before = Managers::Game().PlayerCash;
  popup->ViewAD();
  // The flag changes only once the grant has been accepted, so waiting on it also waits for the
  // reply.
  ASSERT_TRUE(RunUntil([&] { return !player->DailyMailAd; }, 5));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Managers::Game().PlayerCash, before + 50);
  EXPECT_FALSE(Shown(popup->_mailAd->_adImg));
  EXPECT_TRUE(Shown(popup->_mailAd->_completeImg));
  EXPECT_TRUE(Shown(popup->_mailAd->_timerTMP->gameObject()));
  // The second sprite is the button's look after the advert has been watched.
  EXPECT_EQ(popup->_mailAd->_btnImg->sprite, popup->_mailAd->_btnSprites[1]);
  popup->ViewAD();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Managers::Game().PlayerCash, before + 50) << "once a day";
  // The manager is shared beyond this test, so the switch is set back.
  Managers::IAP().Apply_RemoveAD = false;
}

TEST_F(MailboxTest, AnEmptyMailboxShowsTheAdvertRowOrTheEmptyPanel) {
  // Empties the mailbox on the server and leaves the device's list as it is; the mails disappear
  // when opening the popup fetches the list.
  for (const Mail& mail : Managers::Mail().MailList)
    localserver::MailStore(server->store()).Take(account, mail.Id, {}, 0);
  Json_Client_Player* player = Managers::Data().PlayerData();
  struct Case {
    bool advert;
    bool listShown;
  };
  // The panels are left as they are when there is nothing to list: first opened empty, then with
  // the advert row.
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    // Set before opening, since the popup chooses between the list and the empty panel from it:
    // with no mail, the advert row alone is enough to show the list.
    player->DailyMailAd = c.advert;
    Popup_Mailbox* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ShownRows().empty());
    EXPECT_EQ(Shown(popup->_panel_Maillist), c.listShown) << c.advert;
    EXPECT_EQ(Shown(popup->_panel_EmptyMail), !c.listShown) << c.advert;
    EXPECT_FALSE(UI_Mailbox::HasNotice());
    // The badge follows the mails and not the advert, so it is off in both cases.
    EXPECT_FALSE(Shown(engine::ui::FindUIObject("Canvas - Main/UI_Mailbox/Notice")));
    // The main screen's button is hidden while the popup is open, so the popup must be closed
    // before Open can press it again.
    popup->Hide();
    RunFrames(3);
  }
}

}  // namespace

namespace {

// Checks the cell by itself, without a mail: which icon name it picks, how large it is drawn and
// whether the amount is shown.
TEST_F(MailboxTest, ACellsIconAndAmountFollowItsKind) {
  Popup_Mailbox* popup = Open();
  ASSERT_NE(popup, nullptr);
  // One cell serves every case, so Init must set everything again. The costume switches the amount
  // off, for instance, and the furniture after it must switch it back on.
  Box_MailReward* cell = Box_MailReward::Make(popup->_rowContainer);
  struct Case {
    RewardData reward;
    const char* icon;
    float scale;
    bool amountShown;
  };
  // Currencies and diamonds are drawn at 1.2, a costume at 0.7 and the others at 0.5. An empty
  // icon name is expected for profile images, guests and random gifts, whose amounts are still
  // shown.
  const Case cases[] = {
      {{"Currency", "107", "3"}, "CatJelly", 1.2f, true},
      {{"Currency", "100", "2h"}, "Coin", 1.2f, true},
      {{"Dia", "101", "100"}, "Diamond", 1.2f, true},
      {{"Customize", "Hair_0002", "1"}, "Hair_0002", 0.7f, false},
      {{"Furniture", "Sofa_01", "1"}, "Sofa_01", 0.5f, true},
      {{"Profile", "ProfileImage_Resident_001", "1"}, "", 0.5f, true},
      {{"Celeb", "106", "1"}, "", 0.5f, true},
      {{"Randomgift", "1", "7"}, "", 0.5f, true},
  };
  for (const Case& c : cases) {
    cell->Init(c.reward);
    EXPECT_EQ(cell->IconName(), c.icon) << c.reward.rewardType;
    EXPECT_FLOAT_EQ(cell->_rewardIcon->gameObject()->transform().localScale().x, c.scale) << c.reward.rewardType;
    EXPECT_EQ(cell->_rewardTMP->gameObject()->activeSelf(), c.amountShown) << c.reward.rewardType;
    // The text is compared only where it can be seen; a hidden amount may hold anything.
    if (c.amountShown) {
      EXPECT_EQ(Text(cell->_rewardTMP), c.reward.rewardValue) << "unchanged";
    }
  }
  // A kind's own icon hides the amount; a group cell is 128 by 128.
  cell->Init({"SetFurniture", "5", "1"}, "Furniture");
  EXPECT_EQ(cell->IconName(), "Furniture");
  EXPECT_FALSE(cell->_rewardTMP->gameObject()->activeSelf());
  // Called on the same cell after a single reward, so the group icon has to replace the earlier
  // name.
  cell->Init_Multiple("Gift");
  EXPECT_EQ(cell->IconName(), "Gift");
  const auto* rect = cell->_rewardIcon->gameObject()->GetComponent<engine::ui::RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_FLOAT_EQ(rect->sizeDelta.x, 128);
  EXPECT_FLOAT_EQ(rect->sizeDelta.y, 128);
}

}  // namespace
