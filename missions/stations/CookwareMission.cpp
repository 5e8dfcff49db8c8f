/*
 * Fills in the abstract operations of Mission with bodies that throw, so the type can be
 * registered and constructed although calling any of them raises std::logic_error naming the
 * operation.
 */
#include "missions/stations/CookwareMission.h"

#include <stdexcept>

namespace {

// [[noreturn]] lets the value-returning operations below end without a return statement.
[[noreturn]] void NotImplemented(const char* operation) {
  throw std::logic_error(std::string("CookwareMission.") + operation + " is not implemented");
}

}  // namespace

std::string CookwareMission::GetTitleName() const { NotImplemented("GetTitleName"); }
void CookwareMission::StartMission() { NotImplemented("StartMission"); }
void CookwareMission::NextMission() { NotImplemented("NextMission"); }
void CookwareMission::UpdateMission(const std::string&, int32_t) { NotImplemented("UpdateMission"); }
int32_t CookwareMission::GetCurrentMissionNum() const { NotImplemented("GetCurrentMissionNum"); }
int32_t CookwareMission::GetLastMissionNum() const { NotImplemented("GetLastMissionNum"); }
