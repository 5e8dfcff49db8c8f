#pragma once
// Mission progress; the missions step fills it in.

class MissionManager {
 public:
  void Load();
  void Clear();
};
