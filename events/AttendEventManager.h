#pragma once
// Attendance events: one reward per day of attendance, the first unclaimed day of the event's list,
// at most one claim between two daily resets; a skipped day skips no reward. The manager lists at
// start-up the events the server's event list names, keeps each event's claimed days and today's
// attendance in the player row (Json_Client_EventAttend, same Index), reopens the day at the daily
// reset and answers the red dots.
//
// A listed event without a player row gets one, and a flag text shorter than the reward list reads
// the missing days as unclaimed (written back whole). A code that is not listed answers 0 or false.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Json_Client_EventAttend;

struct AttendEventRewardData {
  int32_t RewardNum = 0;  // the day, 1-based place of the entry in the table text
  std::string RewardType;
  std::string RewardId;
  std::string RewardValue;
  std::string RewardOwned;  // the day's flag text

  template <class V>
  void Visit(V& v) {
    v("RewardNum", RewardNum);
    v("RewardType", RewardType);
    v("RewardId", RewardId);
    v("RewardValue", RewardValue);
    v("RewardOwned", RewardOwned);
  }
};

struct AttendEventData {
  int32_t AttendEventIndex = 0;
  std::string AttendEventCode;
  bool IsAttend = false;  // today's reward claimed, or nothing left
  std::vector<std::shared_ptr<AttendEventRewardData>> AttendEventRewardList;
};

class AttendEventManager {
 public:
  static constexpr const char* kFullmoonCode = "Event_Fullmoon25";
  static constexpr const char* kFullmoonPopup = "EventAttend_Fullmoon25";
  static constexpr int32_t kFullmoonLevel = 3;

  void Init();
  // The day (1-based) of the first unclaimed reward; 0 when all are claimed or the code is not listed.
  int GetRewardableNum(std::string_view eventCode) const;
  // Whether today's claim is open: for that event, or without a code for any listed event.
  bool CheckNotice(std::optional<std::string_view> eventCode = std::nullopt) const;
  // The daily reset: every listed event with an unclaimed day may claim again.
  void Update_DailyAttend();
  // Marks today attended for the event and writes its flags; saved.
  void SaveEventData(std::string_view eventCode);
  void ProcessSaving(int32_t idx);
  // A copy of the player rows in which the event's row has day dailyNum claimed.
  std::vector<std::shared_ptr<Json_Client_EventAttend>> GetUpdateDumpData(std::string_view eventCode,
                                                                         int dailyNum) const;

  // The return to the game's full-moon step: the full-moon event is listed, the player row's
  // EventAttend_Fullmoon25 and the event's IsAttend are false, and the player is at level 3 or more.
  bool ShouldOpenFullmoonAttend() const;

  AttendEventData* FindEvent(std::string_view eventCode);
  const AttendEventData* FindEvent(std::string_view eventCode) const;
  const std::vector<AttendEventData>& AttendEventList() const { return _attendEventList; }

 private:
  std::shared_ptr<Json_Client_EventAttend> RowOf(int32_t idx);

  std::vector<AttendEventData> _attendEventList;
};
