#pragma once
// Cooking stations placed as furniture: each is the station itself with nothing of its own.
#include "restaurant/stations/Cookware.h"

class Furniture_Cauldron : public Cookware {};
class Furniture_FishGrill : public Cookware {};
class Furniture_Primitive_007 : public Cookware {};
