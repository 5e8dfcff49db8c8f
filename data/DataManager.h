#pragma once
// The data store of static tables and player records. This first form holds the scene-change flag;
// the tables and records come with their own steps.
#include "state/StorableDataType.h"

class DataManager {
 public:
  // Set while a scene change is under way; cleared by the start-up queues.
  bool IsDataLoading = false;

  void Save(StorableDataType dataType, bool isServer);
  void AllSave();
  void Check_ResidentHouseCount();
  // The player's frame-rate option (60 until the player record exists).
  int PlayerFramerate() const;
};
