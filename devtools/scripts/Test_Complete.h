#pragma once
// One load flag per record kind, set by key: "LoadComplete_" + key, with eleven short keys named
// apart ("RHMission" sets LoadComplete_ResidentHouseMission, ...). Any other key changes nothing.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class Test_Complete : public engine::Component {
 public:
  void ChangeLoadComplete(std::string_view key);
  // The flag named (false for names of no flag).
  bool Flag(std::string_view flagName) const;
  // The flag a key sets, or empty for a key of no flag.
  static std::string FlagFor(std::string_view key);

 private:
  std::map<std::string, bool, std::less<>> _flags;
};
