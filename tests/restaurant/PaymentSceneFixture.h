#pragma once
// Payment tests: the town with the guests' ground, the celebrity and friend-collection tables and
// records, a player at level 5 outside any tutorial, a parent that collects the floating money
// texts, a toast probe, and helpers to read what a sale left behind.
#include "restaurant/GuestSceneFixture.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/PoolManager.h"
#include "data/DataManager.h"
#include "data/handlers/GuestDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "restaurant/guests/CelebController.h"
#include "restaurant/payment/CookwarePaymentHandler.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "restaurant/payment/Tip_Coin.h"
#include "restaurant/payment/Tip_Pocket.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_PlayerInventory.h"
#include "support/StandInObject.h"

namespace testing_support {

// Stands in for the toast widget "UI_GameMessage".
class PaymentToastProbe : public engine::Component {
 public:
  void ShowMessage(std::string message) { messages.push_back(std::move(message)); }
  std::vector<std::string> messages;
};

class PaymentSceneTest : public GuestSceneTest {
 protected:
  // A draw just missing a chance of at most `chance`.
  static float Above(float chance) { return std::nextafter(chance, 1.0f); }

  void SetUp() override {
    GuestSceneTest::SetUp();
    DataManager& data = Managers::Data();
    LoadTable("Guest_Celeb", data.Model_GuestCelebList);
    LoadRecords("Guest_Celeb", data.Client_GuestCelebList);
    LoadTable("Collect_Friend", data.Model_CollectFriendList);
    LoadRecords("Collect_Friend", data.Client_FriendEncycList);
    engine::Random::Seed(7);
    Managers::Tutorial().IsTutorial = false;
    Player()->Level = 5;
    engine::ComponentRegistry::RegisterOperation<PaymentToastProbe, std::string>("ShowMessage",
                                                                                 &PaymentToastProbe::ShowMessage);
    toast = testing_support::CreateStandInObject("UI_GameMessage")->AddComponent<PaymentToastProbe>();
    // The town scene holds the money texts' parent.
    texts = engine::GameObject::FindGlobal("UI_MoneyText");
    ASSERT_NE(texts, nullptr);
    cauldron = Station("Cookware_Cauldron");
    ASSERT_NE(cauldron, nullptr);
    pay = cauldron->PaymentHandler();
    ASSERT_NE(pay, nullptr);
    ServerManager::ClearAuditLines();
    reports.clear();
  }

  // The station's tip coin and pouch back to unused.
  void ClearDrops() {
    if (Tip_Coin* coin = pay->TipCoin()) coin->Disable();
    if (Tip_Pocket* pocket = pay->TipPocket()) pocket->Disable();
  }

  static engine::BigNumber Amount(const std::string& text) {
    return engine::BigNumber::Parse(text).value_or(engine::BigNumber(0));
  }
  static Json_Client_Player* Player() { return Managers::Data().PlayerData(); }
  static engine::BigNumber Coins() { return Managers::Game().Coin(); }
  static std::shared_ptr<Json_Client_PlayerInventory> Item(const std::string& name) {
    for (const auto& model : Managers::Data().Model_PlayerInventoryList)
      if (model->CodeName == name)
        for (const auto& row : Managers::Data().Client_PlayerInventoryList)
          if (row->Index == model->Index) return row;
    return nullptr;
  }
  // Draws taken by action.
  template <class F>
  static uint64_t DrawsOf(F action) {
    const uint64_t before = engine::Random::DrawCount();
    action();
    return engine::Random::DrawCount() - before;
  }
  // item_earn audit lines naming cause.
  static int Earned(const std::string& cause) {
    int n = 0;
    for (const AuditLine& line : ServerManager::AuditLines())
      if (line.type == "item_earn" && line.data.find(cause) != std::string::npos) ++n;
    return n;
  }

  // The money texts in use, in creation order.
  std::vector<MoneyTextUI*> ActiveTexts() const {
    std::vector<MoneyTextUI*> out;
    for (std::size_t i = 0; i < texts->transform().childCount(); ++i)
      if (auto* text = texts->transform().GetChild(i)->gameObject()->GetComponent<MoneyTextUI>();
          text && text->IsActivated)
        out.push_back(text);
    return out;
  }
  static std::string MoneyText(const MoneyTextUI* text) {
    return text->_moneyTMP ? text->_moneyTMP->text() : std::string();
  }

  // A celebrity of the first row with its effect, values and the player's level of it, being
  // served at the cauldron.
  CelebController* ServeCeleb(const std::string& effect, int32_t lv1, int32_t lv4, int32_t level) {
    auto* go = engine::GameObject::Create("Celeb_001");
    go->SetActive(false);
    auto* celeb = go->AddComponent<CelebController>();
    celeb->ModelData = DataFinder::Guest().FindModelCelebBy(1);
    celeb->ModelData.Effect_Kind = effect;
    celeb->ModelData.Effect_Lv1 = lv1;
    celeb->ModelData.Effect_Lv4 = lv4;
    celeb->ClientData = DataFinder::Guest().FindClientCelebIdxBy(1);
    celeb->ClientData->Celeb_Lv = level;
    celeb->ClientData->Celeb_Get = true;
    cauldron->StartCooking(celeb);
    return celeb;
  }

  PaymentToastProbe* toast = nullptr;
  engine::GameObject* texts = nullptr;
  Cookware* cauldron = nullptr;
  CookwarePaymentHandler* pay = nullptr;
};

}  // namespace testing_support
