#pragma once
// The seven station kinds; a station's static code name is its kind's name.

enum class CookwareType : int {
  Cookware_Cauldron = 0,
  Cookware_FishGrill = 1,
  Cookware_BrickOven = 2,
  Cookware_Kalguksu = 3,
  Cookware_Millstone = 4,
  Cookware_Mortar = 5,
  Cookware_Griddle = 6,
};
