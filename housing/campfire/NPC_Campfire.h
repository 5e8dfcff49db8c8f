#pragma once
// The campfire keeper: a tap while empty opens the choosing popup ("Campfire"), while burning the
// skip popup ("CampfireSkipTime"), and once burnt out draws one reward per burnt furniture, shows
// them in "MailReward" and grants them in draw order. The seconds left live in the saved timer
// "Campfire" (SavedTime = seconds left, EndTime = when stamped); time away comes off when the fire
// is shown again and after a pause. Registers itself as the character registry's Campfire.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/ICustomUpdate.h"
#include "core/ITimeSavable.h"
#include "core/widgets/ChewyTweener.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "housing/campfire/CampfireState.h"
#include "world/characters/SpineController.h"
#include "world/npc/NPC.h"

struct Json_Client_SavedTime;

class NPC_Campfire : public NPC, public ICustomUpdate, public ITimeSavable {
 public:
  static constexpr const char* kSaveTimeName = "Campfire";
  static constexpr int32_t kBurnTime = 1800;         // seconds per furniture
  static constexpr int32_t kPackageBurnTime = 900;   // with the campfire package
  static constexpr int kCoinMultipliers[] = {1, 5, 30, 60, 180};

  engine::Handle<engine::GameObject> _speech;
  engine::Handle<engine::GameObject> _empty;
  engine::Handle<engine::GameObject> _finish;
  engine::Handle<engine::GameObject> _Timer;
  engine::Handle<engine::ui::Text> _TimerTMP;
  engine::Handle<engine::GameObject> _campfireIdle;
  engine::Handle<engine::GameObject> _campfireRunning;
  engine::Handle<engine::GameObject> _campfireComplete;
  engine::Handle<SpineController> _campfireSpine;
  engine::Handle<ChewyTweener> _chewyTweener;

  template <class V>
  void Visit(V& v) {
    NPC::Visit(v);
    v("_speech", _speech);
    v("_empty", _empty);
    v("_finish", _finish);
    v("_Timer", _Timer);
    v("_TimerTMP", _TimerTMP);
    v("_campfireIdle", _campfireIdle);
    v("_campfireRunning", _campfireRunning);
    v("_campfireComplete", _campfireComplete);
    v("_campfireSpine", _campfireSpine);
    v("_chewyTweener", _chewyTweener);
  }

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void CustomUpdate() override;

  // Reads the record's state and shows it; a burning fire takes off the time away and runs.
  void CheckState();
  void Selected() override;
  void ShowPopup();
  // The preview while choosing: the burn time the choice would take, or the speech bubble.
  void SelectedFurniture(int count);
  void CancelFurniture();
  void SetTime(int time) { _savedTime = static_cast<float>(time); }
  void SkipTime(int time) { _savedTime -= static_cast<float>(time); }
  // Takes seconds off the fire: the keeper's time, stamped into the saved timer while it runs; the
  // saved seconds themselves while the town starts (no stamp is taken then) or with no keeper.
  static void SkipSavedTime(int seconds);
  void FinishCampfire();

  // ---- rewards
  void InitDraw();
  void ShowReward() { InitDraw(); }
  // One reward or none (a coin draw worth nothing).
  std::optional<RewardData> DrawItem();
  void GetRewards();

  // ---- saved timer
  void BindTimeSaveHandler() override;
  void UnbindTimeSaveHandler() override;
  void UpdateTimeData() override;
  void ApplyUnixTime();
  void ApplyUnixTime(int32_t time) override;

  // Seconds left, truncated towards zero.
  int32_t CurTime() const { return static_cast<int32_t>(_savedTime); }
  std::string TimerText() const;
  CampfireState State() const { return _campfireState; }
  float SavedTime() const { return _savedTime; }
  int SelectedCount() const { return _selectedCount; }
  bool IsTimeBound() const { return _timeBound; }
  const std::vector<RewardData>& DrawList() const { return _drawList; }

  // Seconds one furniture burns now (the package halves it).
  static int32_t BurnTimePerFurniture();
  // The draw's candidates: inventory rows below 500 other than the diamond, fish coin, Chur,
  // coffee beans and cat jelly.
  static std::vector<std::pair<int32_t, std::string>> Candidates();

 private:
  static Json_Client_SavedTime* Timer();
  void HideAll();
  void ShowLook(const char* animation, engine::GameObject* still);
  void ShowPreview(int count);

  CampfireState _campfireState = CampfireState::Empty;
  float _savedTime = 0;
  int _selectedCount = 0;
  bool _isTouchable = true;
  bool _timeBound = false;
  bool _inUpdater = false;
  std::vector<RewardData> _drawList;
  engine::tween::SequencePtr _selectSeq;
};
