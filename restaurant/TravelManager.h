#pragma once
// The partner's travel outing: whether the player agreed, the destination (0..3) and the guest who
// comes along. Init starts the talk that leads to the popup "Travel"; GoToTravel loads the travel
// scene. A trip conversation without lines runs its follow-up at once.
#include <functional>
#include <string>

#include "engine/routine/Routine.h"

class TravelManager {
 public:
  static constexpr int kPlaceCount = 4;
  static constexpr int kAgreedDialog = 1000;
  static constexpr int kDeclinedDialog = 1100;

  TravelManager() = default;
  TravelManager(const TravelManager&) = delete;
  TravelManager& operator=(const TravelManager&) = delete;
  ~TravelManager();

  // ---- State
  // A trip has been agreed and waits to start; cleared when the trip starts.
  bool IsTravelAgreed = false;
  int CurID = 0;
  // The skeleton name of a guest who comes along; empty for none.
  std::string GuestName;
  // The trip conversation selected last (the panel keeps its current lines).
  int DialogID = 0;

  void Init(const std::string& guestName);
  void SetDialog(int id);
  // Plays the panel's lines with followUp as the close hook; without lines followUp runs at once.
  void PlayConversation(std::function<void()> followUp);
  void GoToTravel();
  // Once the popup "Customize" has closed: the trip starts when it is still agreed.
  void StartAfterCustomize();

 private:
  engine::Routine WaitForCustomizeClose();
  engine::RoutineHandle _customizeWait;
};
