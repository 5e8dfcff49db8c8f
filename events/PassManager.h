#pragma once
// The season passes: the passes the server's event list names at start-up, their missions counted
// from the mission reports, experience turned into levels by the pass's thresholds, claimed
// missions and rewards written back into the player row (Json_Client_SeasonPass, same Index), the
// daily reset of the missions and the red-dot flags of the pass button. It also answers the reward
// red dots of the level pass and the cookware pass.
//
// A listed pass without a player row, or whose texts are shorter than its static row, reads the
// missing entries as 0 and unclaimed (missions) or "false" (rewards) and writes its texts back
// whole; questions about a pass code that is not listed answer false and change nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct Json_Client_SeasonPass;

struct PassMissionData {
  std::string Name;  // a mission report key
  int32_t Exp = 0;   // experience granted when claimed
  int32_t MaxCount = 0;
  int32_t Count = 0;
  bool Complete = false;  // claimed
};

struct PassRewardData {
  int32_t Level = 0;  // 1-based
  std::string FreeOwned;  // "true"/"false"
  std::string PayOwned;

  template <class V>
  void Visit(V& v) {
    v("Level", Level);
    v("FreeOwned", FreeOwned);
    v("PayOwned", PayOwned);
  }
};

struct PassExpData {
  int32_t CurLv = 0;
  int32_t TargetExp = 0;      // the threshold at which the current level ends
  int32_t StartExp = 0;       // the threshold at which it began
  int32_t SectionExp = 0;     // the span of the current level
  int32_t SectionCurExp = 0;  // experience gathered inside it
};

struct SeasonPassData {
  int32_t PassIndex = 0;
  std::string PassName;
  std::vector<PassMissionData> PassMissionDataList;
  std::vector<PassRewardData> PassRewardDataList;
  std::vector<int32_t> TargetExpList;
  PassExpData PassExp;
};

class PassManager {
 public:
  static constexpr const char* kExpMission = "Remodel_CookwareLv";
  static constexpr int32_t kNoticeLevel = 4;

  PassManager();

  // Lists the passes whose code some server event's payload contains, in table order, then the
  // levels and both red dots.
  void Init();
  // A mission report: the first listed pass with a mission of that key counts it (up to its
  // target); "Remodel_CookwareLv" adds count to that pass's experience instead.
  void UpdateMissionCount(std::string_view name, int32_t count);
  // Every listed pass's level from its experience; a changed level writes the audit line
  // "SeasonPass"; every pass is saved.
  void UpdateLevel();
  // Claims the mission of that key in the first pass that has it: its experience is added.
  void CompleteMission(std::string_view name);
  // Marks the reward of level on the paid or free track of the pass of that code claimed.
  void CompleteReward(int32_t level, bool isPay, std::string_view passCode);
  // A detached copy of the season-pass rows in which pass idx shows the reward of level claimed.
  std::vector<std::shared_ptr<Json_Client_SeasonPass>> GetUpdateDumpData(int32_t idx, int32_t level, bool isPay) const;
  // Writes pass idx into its row (made when missing), saves locally and refreshes the red dots.
  void SavePassData(int32_t idx);
  // The daily reset, once "Tutorial_07_Content_03" is cleared: every mission back to 0, unclaimed.
  void ResetMission();
  // After a level was paid for: the experience becomes the current level's end.
  void PurchaseLv(std::string_view passCode);

  void UpdateMissionNotice();
  void UpdateRewardNotice(std::optional<std::string_view> targetCode);
  bool UpdateTargetMissionNotice(std::string_view targetCode) const;
  bool UpdateTargetRewardNotice(std::string_view targetCode) const;
  bool CheckLevelPassRewardNotice() const;
  bool CheckCookwarePassRewardNotice() const;

  SeasonPassData* FindPass(std::string_view passCode);
  const std::vector<SeasonPassData>& SeasonPassList() const { return _seasonPassList; }
  const std::set<std::string, std::less<>>& IncludedMissions() const { return _includedMissions; }

  // The row of the pass whose popup is open; set and cleared by that popup.
  std::shared_ptr<Json_Client_SeasonPass> CurSeasonPass;
  bool PassMissionNotice = false;
  bool PassRewardNotice = false;

 private:
  SeasonPassData* FindPassBy(int32_t idx);
  // The row of pass idx; made and added to the records when missing.
  std::shared_ptr<Json_Client_SeasonPass> RowOf(int32_t idx);
  static bool HasUnclaimedReward(const SeasonPassData& pass);
  static bool HasClaimableMission(const SeasonPassData& pass);

  std::vector<SeasonPassData> _seasonPassList;
  std::set<std::string, std::less<>> _includedMissions;
};
