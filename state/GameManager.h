#pragma once
// The wallet and inventory hub: every currency balance (read from and written to the inventory
// records), the only road by which currencies, items, furniture copies, costume parts and unlocks
// are gained or spent, the diamond calls that the game server answers, the four start-up queues of
// a scene and a few game-wide flags.
//
// Screen widgets are reached by operation name on their registered objects (UIManager), so the
// wallet runs whether or not a scene carries them:
//   "Shot" (CurrencyShot)      the currency displays and the attracted-icon effects
//   "ShowNotice"               the red dots of the inventory and housing buttons
//   "CheckNotice"              the profile card's red-dot check
//   "ShowMessage" (text)       the toast of the scene object "UI_GameMessage"
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/widgets/WidgetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/BigNumber.h"
#include "engine/routine/Routine.h"
#include "server/DumpData.h"
#include "state/MoneyType.h"

class CameraController;
class ExpController;
class LightController;
class GameMentor;
struct Json_Client_Player;
namespace engine {
class SortingGroup;
}

// A request to the server to grant diamonds (GameManager::EarnDiamond): value diamonds for the
// reason code type and subId, carrying dump (the changed records as they will be). done makes the
// local change once the server has accepted; refused runs once when the server refused the call or
// no reply came. isEffect flies the diamonds (from effectTarget, else the touch position). With
// claimedIsPaid (a reward the player holds once), the server's answer that it paid the claim
// before counts as paid.
struct DiamondEarn {
  std::string type{};
  int32_t subId = 0;
  double value = 0;
  std::string cause{};
  Dump dump{};
  std::function<void()> done{};
  bool isEffect = false;
  engine::GameObject* effectTarget = nullptr;
  std::function<void()> refused{};
  bool claimedIsPaid = false;
};

// The argument of a currency display's "Shot": the amount that flies and the scene object it
// starts from (none: the touch position). Valid for the call only.
struct CurrencyShot {
  engine::BigNumber value;
  engine::GameObject* target = nullptr;
};

class GameManager {
 public:
  // Mission reports of coin and Chur gains and uses are capped at these.
  static constexpr int64_t kGainReportCap = 10000000;
  static constexpr int64_t kUseReportCap = 1000000;
  // An inventory item that is not a currency holds at most this many.
  static constexpr int64_t kMaxItemQuantity = 9999;
  // Cat jelly gained through events, per day.
  static constexpr int32_t kCatJellyDailyCap = 10000;
  static constexpr int32_t kMaxMergeLevel = 20;

  // ---- scene references, registered by their objects
  WidgetRef<CameraController> Camera;
  WidgetRef<ExpController> EXPController;
  WidgetRef<::LightController> LightController;
  WidgetRef<GameMentor> Mentor;

  // ---- start-up queues, run two frames apart by AfterStart
  std::deque<std::function<void()>> AfterStartQueue_01;
  std::deque<std::function<void()>> AfterStartQueue_02;
  std::deque<std::function<void()>> AfterStartQueue_03;
  std::deque<std::function<void()>> AfterStartQueue_04;

  // The diamond balance the server sent last ("player/info"); nothing else sets it.
  double PlayerCash = 0;

  // ---- game-wide flags
  bool IsNight = false;
  bool IsPossibleZoom = false;
  bool IsTravel = false;
  bool ShowObstacle = false;
  bool IsMainCheckComplete = false;
  int32_t CurrentGuestNum = 0;
  float CursorPosition = 2.0f;

  // ---- balances (inventory rows by code name; a missing row reads 0 and takes nothing)
  engine::BigNumber Coin() const;
  void SetCoin(const engine::BigNumber& value);
  engine::BigNumber Chur() const;
  void SetChur(const engine::BigNumber& value);
  double FishCoin() const;
  void SetFishCoin(double value);
  double GoldScoop() const;
  void SetGoldScoop(double value);
  double Catnip() const;
  void SetCatnip(double value);
  double CoffeeBeans() const;
  void SetCoffeeBeans(double value);
  // Row "EventRelease_Currency".
  double CatJelly() const;
  void SetCatJelly(double value);
  int32_t RecipePiece_01() const;
  void SetRecipePiece_01(int32_t value);
  int32_t RecipePiece_02() const;
  void SetRecipePiece_02(int32_t value);
  int32_t RecipePiece_03() const;
  void SetRecipePiece_03(int32_t value);
  int32_t CelebPiece() const;
  void SetCelebPiece(int32_t value);
  int32_t PassEXP() const;
  void SetPassEXP(int32_t value);
  // PlayerCash; the server alone changes it.
  double Diamond() const { return PlayerCash; }

  // ---- wallet
  // Whether the balance of type covers price (kinds above CoffeeBeans count as 0). Short with
  // isPopup: opens "Shop_NotEnough_Moneys" initialised with type.
  bool CheckMoney(MoneyType type, const engine::BigNumber& price, bool isPopup);
  // Adds value of type: audit line "item_earn", flying icons from effectTarget with isEffect,
  // mission report, eGainMoneyByType then eGainMoney, and (unless notSaved) the player and
  // inventory records saved. With isEvent a CatJelly gain counts against the daily cap.
  void GainMoney(MoneyType type, const engine::BigNumber& value, const std::string& cause,
                 engine::GameObject* effectTarget = nullptr, bool isEffect = true, bool notSaved = false,
                 bool isEvent = false);
  // Subtracts value of type (callers check with CheckMoney first): audit line "item_use", mission
  // report, eUseMoneyByType then eUseMoney, the player and inventory records saved.
  void UseMoney(MoneyType type, const engine::BigNumber& value, const std::string& cause);
  // Asks the server to grant (EarnDiamond) or take (UseDiamond) value diamonds for the reason code
  // type and sub_id, carrying dump (the changed records as they will be); callback (done) makes the
  // local change once the server has accepted; notDone (refused) runs once when the server refused
  // the call or no reply came (after the error popup; without a reply the server's outcome is
  // fetched, see PlayerLogic). While the same call (reason and sub id) is still waiting for its
  // reply, a repeat is refused and logged before anything is written, no callback runs and false
  // is returned: the caller treats it as not done. With claimedIsPaid (a reward the player holds
  // once), the server's answer that it paid the claim before (409 "ALREADY_CLAIMED") is taken as
  // paid: the callback runs, with no error popup and no flying diamonds.
  [[nodiscard]] bool EarnDiamond(DiamondEarn earn);
  [[nodiscard]] bool UseDiamond(const std::string& type, int32_t sub_id, double value, const std::string& cause,
                                Dump dump, std::function<void()> callback, std::function<void()> notDone = {});
  // Event currency by reward key: count times the Currency of the first EventRelease_Content row
  // whose Reward is key, as an event gain.
  void GainCatJellyOnlyEventSeason(const std::string& key, int32_t count);

  // ---- inventory items
  // Adds addValue to the row (by code name or by index). Items that are not currencies stop at
  // 9999, running maxReached once when the cap cut the value.
  void GainPlayerItem(std::string_view name, const std::string& cause, const engine::BigNumber& addValue,
                      const std::function<void()>& maxReached = nullptr);
  void GainPlayerItem(int32_t idx, const std::string& cause, const engine::BigNumber& addValue,
                      const std::function<void()>& maxReached = nullptr);
  // Subtracts howMuch, storing no less than 0 (the audit line shows the uncut difference).
  void UsePlayerItem(std::string_view name, double howMuch, const std::string& cause);
  bool IsItemMaxQuantity(std::string_view name, const engine::BigNumber& addValue) const;
  // A name containing "Coin", "Diamond", "FishCoin", "Catnip", "Chur", "GoldScoop" or "CoffeeBeans".
  static bool IsCurrency(std::string_view name);
  // Clears notice on every owned inventory row and saves them.
  void OffNoticePlayerInventory();

  // ---- furniture
  // Adds qty copies (held, capped at the table's MaxQty with the toast "{0} ( {1}/{2} )"; with
  // isTotalCount also counted in TotalQty): audit line "furniture_earn", badges, mission reports,
  // the furniture records saved.
  void UpdateFurnitureQty(const std::string& name, int qty, const std::string& cause, bool isTotalCount,
                          bool isQuestReport);
  // Removes copies, holding no less than 0; a furniture the player lacks is only audited.
  void UseFurniture(const std::string& itemName, int howMuch, const std::string& cause, bool isSaved);
  // Furniture back to the default rows and every placement removed; both saved.
  void ResetFurniture();
  // Grants without audit line, events or save (delivery tutorial, developer tools).
  void GainFurniture_Cheat(const std::string& itemName, int howMuch);
  void GainCustomize_Cheat(const std::string& name);

  // ---- costumes, profile images, decorations, celebrities, levels
  void GainCustomize(const std::string& name, const std::string& cause);
  void UnlockProfileImage(const std::string& name, const std::string& cause);
  void CountUnlockProfileImage(const std::string& name, const std::string& cause, int32_t value);
  // The portraits of the player's level: from 5, 10, 15 and 20.
  void UnlockProfileImageWithLv();
  void GainRemodelingDeco(int32_t idx);
  void GainRemodelingDeco(std::string_view name);
  void GainCeleb(int32_t idx);
  // Furniture-draw experience; levels stop at the table's row count + 1.
  void GainGachaExp(int32_t exp);
  // What GainGachaExp does to a player record (a live one or a copy for the server): the new level
  // and experience, and on a rise the level-up popup marked owed; whether the level rose.
  static bool AddGachaExp(Json_Client_Player& player, int32_t exp);
  // Merge experience; levels stop at kMaxMergeLevel, where what is left over stays as experience.
  void GainMergeExp(int32_t exp);

  // ---- token events
  // A mission report as event tokens: for each listed token event, its first way to earn whose
  // type is key pays its value times count, counted against the daily cap, with the cause
  // "Acquisition_" + type.
  void GainTokenEvent(std::string_view key, int32_t count);

  // ---- start-up and game-wide services
  // Runs the four queues on the deferred-call host, two frames apart, then clears
  // DataManager::IsDataLoading.
  void AfterStart();
  bool IsTouchBlock() const { return isTouchBlock_; }
  // Setting it true makes the full-screen object "Touch Block" catch every touch.
  void SetIsTouchBlock(bool block);
  // One toast line through the scene's "UI_GameMessage".
  void SendMessage(const std::string& message);
  // Opens "Review" unless the player has reviewed.
  void OnReview();
  // Starts the limited-time window of a shop package once: VariableTime = now + LimitTime.
  void OpenPackage(std::string_view name);
  // The background's sun and moon call it; it does nothing.
  void SwitchNightMode() {}
  // g and all its active descendants, depth first.
  static std::vector<engine::GameObject*> FindAllChild(engine::GameObject* g);

  // ---- highlight and in-app web page
  // Moves target (may be null) into the highlight (on: +5) or out of it (-5). With on and
  // withPlayer the player character's skeleton order rises by 5; leaving sets it to 0 and clears
  // the camera's focus.
  void HighLight(engine::SortingGroup* target, bool on, bool withPlayer);
  // Opens url in the in-app web view, full screen with a fresh session; what the view reports is
  // only logged.
  void ShowGameWebView(const std::string& url);

 private:
  engine::Routine AfterStartRoutine();
  static void RunQueue(std::deque<std::function<void()>>& queue);

  bool isTouchBlock_ = false;
  engine::Handle<engine::GameObject> touchBlock_;
  engine::Handle<engine::GameObject> _messageUI;
};
