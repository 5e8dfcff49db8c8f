#pragma once
// The housing types: the static furniture row's Category (2 has no tab and no name).
#include <string>

enum class HousingType : int {
  All = -1,
  House = 0,
  Landmark = 1,
  Basic = 3,
  Rug = 4,
  Wall = 5,
  Flat = 6,
  WallPaper = 7,
  ResidentHousing = 8,
  None = 99,
};

// The type's name ("Basic"); "" for a value without one.
inline std::string HousingTypeName(int category) {
  switch (category) {
    case -1: return "All";
    case 0: return "House";
    case 1: return "Landmark";
    case 3: return "Basic";
    case 4: return "Rug";
    case 5: return "Wall";
    case 6: return "Flat";
    case 7: return "WallPaper";
    case 8: return "ResidentHousing";
    case 99: return "None";
    default: return "";
  }
}
