#pragma once
// Resident cats: the current scene's residents and resident plots, the queue of residents riding
// the next bus in, the applicant slots' events, the draw of an applicant, the repair of resident
// statuses and slots, the house-mission reset and the level rewards still owed. The lists hold
// handles to scene objects (read as empty once an object is gone); Clear empties them on every
// scene change.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "housing/residents/ResidentReward.h"
#include "housing/residents/ResidentType.h"

class Furniture_ResidentArea;
class ResidentController;
class ResidentSlotTimer;
struct Json_Model_Resident;

class ResidentManager {
 public:
  using SlotDataStateChangedHandler = engine::Event<>;
  using SlotDataCoolTimeChangedHandler = engine::Event<>;

  static constexpr int ResidentAreaMaxQty = 3;

  // A slot's state or applicant changed, or a plot was added or removed.
  SlotDataStateChangedHandler eSlotDataStateChanged;
  // The cool-down's second tick.
  SlotDataCoolTimeChangedHandler eSlotCoolTimeChanged;

  // Residents waiting to ride the next bus into town, in arrival order.
  std::deque<engine::Handle<ResidentController>> WaitingToEnterResidentQueue;
  // Residents registered in the current scene.
  std::vector<engine::Handle<ResidentController>> InResidenceList;
  // Resident plots enabled in the current scene.
  std::vector<engine::Handle<Furniture_ResidentArea>> ResidentAreaList;
  // The code name of the resident whose house is entered ("Resident_001").
  std::string SelectedResidentName;
  engine::Handle<ResidentSlotTimer> SlotTimer;
  // The plot tapped to invite a resident into.
  engine::Handle<Furniture_ResidentArea> SelectedResidentArea;
  // The resident talked to.
  engine::Handle<ResidentController> SelectedResident;

  // Drops every subscriber of both events and empties the queue and both lists.
  void Clear();

  int ResidentAreaCurQty() const;
  // Plots bought but not placed.
  int ResidentAreaSpareQty() const;
  int EmptyResidentAreaQty() const;
  // Slots holding an applicant (Opend).
  int WaitingResidentCount() const;
  int UnlockedResidentSlotCount() const;

  // UpdateStatus, then UpdateSlot.
  void UpdateResident();
  // Every kind within the player's level becomes InResidence when it lives here (character or
  // plot), stays when a slot holds it, else becomes Visitable; one save at the end.
  void UpdateStatus();
  // Opend without applicant draws one (NoResident without); Opend with a resident now living here
  // cools down; NoResident tries again; one save at the end.
  void UpdateSlot();
  // A character of that name is registered, or a plot holds that resident (under construction
  // counts).
  bool IsInResidence(std::string_view residentName) const;

  // One visitable resident at random among those whose ReqLevel the player's level reaches, not
  // counting residents living in town; its record becomes InWaitingRoom (saved) and its code name
  // is returned. Empty, with nothing changed, when there is none.
  std::string GetVisitableResidentName();

  void AddResidentArea(Furniture_ResidentArea* area);
  void RemoveResidentArea(Furniture_ResidentArea* area);

  // "<name>_House": its mission is not completed any more (the count stays) and every furniture
  // row of the house is removed; both records saved.
  void ResetHouseMission(std::string_view residentName);
  // The rewards of levels 2.. up to the resident's level whose claim flag is exactly "false".
  std::vector<ResidentReward> GetResidentRewardList(const Json_Model_Resident& model) const;
  // Marks the kind owned (saved) unless it is already.
  void GainResident(ResidentType type);

 private:
  void PruneLists();
};
