#pragma once
// Lookups of the limited-time events: token events, attendance events, event daily missions (value
// rows: copies, an empty row on a miss; by Index or by the server's EventCode) and their records
// (the stored records, null on a miss), and the merge-event records. The ByMail lookups search the
// list the caller passes and change nothing.
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/ClientRecords.h"
#include "data/ModelTables.h"

class EventDataHandler {
 public:
  Json_Model_TokenEvent FindModelTokenEventBy(int32_t idx) const;
  Json_Model_TokenEvent FindModelTokenEventBy(std::string_view code) const;
  std::shared_ptr<Json_Client_TokenEvent> FindClientTokenEventBy(int32_t idx) const;
  // The record in clientList with the Index of the token event of that EventCode.
  std::shared_ptr<Json_Client_TokenEvent> FindClientTokenEventByMail(const RecordList<Json_Client_TokenEvent>& clientList,
                                                                     std::string_view name) const;

  Json_Model_EventAttend FindModelAttendEventBy(int32_t idx) const;
  Json_Model_EventAttend FindModelAttendEventBy(std::string_view code) const;
  std::shared_ptr<Json_Client_EventAttend> FindClientAttendEventBy(int32_t idx) const;
  std::shared_ptr<Json_Client_EventAttend> FindClientAttendEventByMail(
      const RecordList<Json_Client_EventAttend>& clientList, std::string_view name) const;

  Json_Model_EventDailyMission FindModelEventDailyMissionBy(int32_t idx) const;
  Json_Model_EventDailyMission FindModelEventDailyMissionBy(std::string_view code) const;
  std::shared_ptr<Json_Client_EventDailyMission> FindClientEventDailyMissionBy(int32_t idx) const;
  std::shared_ptr<Json_Client_EventDailyMission> FindClientEventDailyMissionByMail(
      const RecordList<Json_Client_EventDailyMission>& clientList, std::string_view name) const;

  std::shared_ptr<Json_Client_EventMergeData> FindClientMergeEventBy(int32_t idx) const;
};
