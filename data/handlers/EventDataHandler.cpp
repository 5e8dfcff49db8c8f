/*
 * Finds limited-time events and the player's records of them. Token events, attendance events and
 * event daily missions follow one pattern: a row is found by Index or EventCode, and a record by
 * Index alone. Since the mail lookups are given an EventCode, they go through the row to get the
 * Index and then search the caller's list. Merge events have just the record lookup.
 */
#include "data/handlers/EventDataHandler.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"

namespace {

DataManager& Store() { return Managers::Data(); }

}  // namespace

// ---- token events

Json_Model_TokenEvent EventDataHandler::FindModelTokenEventBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_TokenEventList, &Json_Model_TokenEvent::Index, idx);
}

Json_Model_TokenEvent EventDataHandler::FindModelTokenEventBy(std::string_view code) const {
  // EventCode is compared in full and with case, so a code that differs in one letter gives the
  // empty row.
  return lookup::FindValue(Store().Model_TokenEventList, [&](const Json_Model_TokenEvent& r) { return r.EventCode == code; });
}

std::shared_ptr<Json_Client_TokenEvent> EventDataHandler::FindClientTokenEventBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_TokenEventList, &Json_Client_TokenEvent::Index, idx);
}

std::shared_ptr<Json_Client_TokenEvent> EventDataHandler::FindClientTokenEventByMail(
    const RecordList<Json_Client_TokenEvent>& clientList, std::string_view name) const {
  // The name is an EventCode: it picks the token event row, and that row's Index picks the record.
  // An unknown code searches with the Index of an empty row. Unlike the costume and furniture mail
  // lookups, a miss makes no record, so the caller has to handle null.
  return lookup::FindSharedBy(clientList, &Json_Client_TokenEvent::Index, FindModelTokenEventBy(name).Index);
}

// ---- attendance events

Json_Model_EventAttend EventDataHandler::FindModelAttendEventBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_EventAttendList, &Json_Model_EventAttend::Index, idx);
}

Json_Model_EventAttend EventDataHandler::FindModelAttendEventBy(std::string_view code) const {
  return lookup::FindValue(Store().Model_EventAttendList,
                           [&](const Json_Model_EventAttend& r) { return r.EventCode == code; });
}

std::shared_ptr<Json_Client_EventAttend> EventDataHandler::FindClientAttendEventBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_EventAttendList, &Json_Client_EventAttend::Index, idx);
}

std::shared_ptr<Json_Client_EventAttend> EventDataHandler::FindClientAttendEventByMail(
    const RecordList<Json_Client_EventAttend>& clientList, std::string_view name) const {
  // Both steps must stay within attendance events, because the Index used for the search comes
  // from the attendance table and is matched against attendance records.
  return lookup::FindSharedBy(clientList, &Json_Client_EventAttend::Index, FindModelAttendEventBy(name).Index);
}

// ---- event daily missions

Json_Model_EventDailyMission EventDataHandler::FindModelEventDailyMissionBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_EventDailyMissionList, &Json_Model_EventDailyMission::Index, idx);
}

Json_Model_EventDailyMission EventDataHandler::FindModelEventDailyMissionBy(std::string_view code) const {
  return lookup::FindValue(Store().Model_EventDailyMissionList,
                           [&](const Json_Model_EventDailyMission& r) { return r.EventCode == code; });
}

std::shared_ptr<Json_Client_EventDailyMission> EventDataHandler::FindClientEventDailyMissionBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_EventDailyMissionList, &Json_Client_EventDailyMission::Index, idx);
}

std::shared_ptr<Json_Client_EventDailyMission> EventDataHandler::FindClientEventDailyMissionByMail(
    const RecordList<Json_Client_EventDailyMission>& clientList, std::string_view name) const {
  // Though clientList is const, the record returned is the one it holds and can be changed through
  // the pointer; the const just keeps the list from gaining or losing entries.
  return lookup::FindSharedBy(clientList, &Json_Client_EventDailyMission::Index,
                              FindModelEventDailyMissionBy(name).Index);
}

// ---- merge events

std::shared_ptr<Json_Client_EventMergeData> EventDataHandler::FindClientMergeEventBy(int32_t idx) const {
  // Null means the player has no merge record of this Index; none is made for it here.
  return lookup::FindSharedBy(Store().Client_EventMergeDataList, &Json_Client_EventMergeData::Index, idx);
}
