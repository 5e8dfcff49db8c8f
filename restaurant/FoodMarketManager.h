#pragma once
// The food market's registry: the per-scene lists of its live objects (special decorations,
// rides, tip coins and tip pouches, each adding itself), the scene's path controller, and the
// waypoint and station look-ups with which guests find their way. The scene change empties the
// lists; the path controller stays until the next scene's replaces it.
#include <limits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "restaurant/paths/MovePath.h"

class Cookware;
class CookwareWaitingHandler;
class FoodMarketPathController;
class Rides;
class SpecialDeco;
class Tip_Coin;
class Tip_Pocket;

class FoodMarketManager {
 public:
  std::vector<engine::Handle<SpecialDeco>> SpecialDecoList;
  std::vector<engine::Handle<Rides>> RidesList;
  std::vector<engine::Handle<Tip_Coin>> TipCoinList;
  std::vector<engine::Handle<Tip_Pocket>> TipPocketList;
  engine::Handle<FoodMarketPathController> PathController;

  // The waypoint's (exit point's) scene x and y; the origin when it is not bound.
  engine::Vector2 GetPositionBy(MovePath path) const;
  engine::Vector2 GetPositionBy(ExitPath path) const;
  // The nearest waypoint (exit point) in the plane; of equally near ones the earlier; the first
  // value when none is bound.
  MovePath GetNearestMovePath(engine::Vector3 pos) const;
  ExitPath GetNearestExitPath(engine::Vector3 pos) const;
  // The station at the waypoint when it is open, else null.
  Cookware* GetCookware(MovePath path) const;
  // The first open station at a waypoint after curPath, else null.
  Cookware* FindCookware(MovePath curPath) const;
  // The station's waiting line, on its object or the nearest ancestor.
  CookwareWaitingHandler* GetWaitingHandlerBy(const Cookware* cookware) const;

  void Clear();
};
