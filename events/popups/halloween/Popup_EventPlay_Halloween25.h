#pragma once
// The trick-or-treat door game ("EventPlay_Halloween25"): three plays a day with pauses of 60,
// 180 and 300 s after them ("TOTCoolTime", counted from the end of each play: back in the lobby,
// or the popup closed), then one play for an advert, then the countdown to the daily reset. A play is paid once; diamonds only through the server (never added again on the
// device). A refused diamond grant frees the take buttons again, and the close button then closes
// the popup from the panel it is on.
#include <string>
#include <vector>

#include "core/rewards/OwedGrants.h"
#include "core/rewards/RewardData.h"
#include "core/popups/PopupLayout.h"
#include "core/ICustomUpdate.h"
#include "events/popups/halloween/TrickOrTraet25.h"

namespace engine::ui {
class Text;
}
class Panel_Play_Halloween25;
class Panel_Ghost_Halloween25;
class Panel_Reward_Halloween25;
class TimeKeeper;
struct TokenEventData;

class Popup_EventPlay_Halloween25 : public SystemPopup, public ICustomUpdate {
 public:
  static constexpr const char* kName = "EventPlay_Halloween25";
  static constexpr const char* kCause = "Event_TrickorTreat25";
  static constexpr const char* kTimerName = "TOTCoolTime";
  static constexpr int kDailyPlays = 3;
  // The advert's extra play, and the advert's triple of a play's finds (the finds as
  // "code:value;..." in the id, the multiplier as amount; its diamonds owed on as a claim of their
  // own), each owed from the advert's reward until paid.
  static constexpr const char* kPlayGrant = "DoorGamePlayAD";
  static constexpr const char* kPlayKind = "DoorGameAdvertPlay";
  static constexpr const char* kTripleGrant = "DoorGameTripleAD";
  static constexpr const char* kTripleKind = "DoorGameAdvertTriple";
  static constexpr const char* kTripleDiamondGrant = "DoorGameTripleAD_Diamond";
  static void PayPlay(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);
  static void PayTriple(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);
  static std::string TripleId(const std::vector<TrickOrTraet25>& getList);

  Popup_EventPlay_Halloween25() : SystemPopup(kName) {}

  Panel_Play_Halloween25* _playPanel = nullptr;
  Panel_Ghost_Halloween25* _ghostPanel = nullptr;
  Panel_Reward_Halloween25* _rewardPanel = nullptr;
  engine::GameObject* _lobbyPanel = nullptr;
  engine::ui::Text* _playCountTMP = nullptr;
  engine::ui::Text* _currenyTMP = nullptr;
  engine::ui::Text* _timerTMP = nullptr;
  engine::GameObject* _shopNotice = nullptr;
  engine::GameObject* _btnPlay = nullptr;
  engine::GameObject* _btnTimer = nullptr;
  engine::GameObject* _btnPlayAD = nullptr;
  TimeKeeper* _timeKeeper = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void SetTimeKeeper();
  void CooltimeComplete();
  void InitLobby();
  void UpdatePlayCount();
  void CheckPlayable();
  void UpdateCurrency();
  void CheckShopNotice();
  void CustomUpdate() override;
  void OnPlay();
  void ViewAD();
  void CompleteAD_Play();
  void SearchGhost(const std::vector<TrickOrTraet25>& getList);
  void CompleteAD_Ghost();
  void OnReward(const std::vector<TrickOrTraet25>& getList);
  void CompleteAD_Reward(std::vector<TrickOrTraet25> getList);
  void GetReward(const std::vector<TrickOrTraet25>& getList);
  void EarnComplete();
  void OnShop();
  void OnHide() override;
  void Hide() override;

  bool IsPaying() const { return _isReward; }
  const std::vector<RewardData>& Rewards() const { return _rewardList; }

  static void Register();

 protected:
  void OnHideEffects() override;

 private:
  static int TargetFor(int playsLeft);
  void BindTimer();
  // The play under way has ended: its pause starts counting from now.
  void EndPlay();

  std::vector<RewardData> _rewardList;
  TokenEventData* _tokenEventData = nullptr;
  bool _isReward = false;
  bool _payRefused = false;
  bool _registered = false;
  bool _playing = false;
};
