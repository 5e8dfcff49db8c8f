/*
 * Keeps the food market's RidesList in step with each ride's lifetime and finds the decoration
 * above it in the hierarchy.
 */
#include "housing/furniture/Rides.h"

#include <algorithm>

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "housing/decorations/SpecialDeco.h"
#include "restaurant/FoodMarketManager.h"

void Rides::Awake() {
  SpineFurniture::Awake();
  Managers::FoodMarket().RidesList.emplace_back(this);
  _specialDeco = gameObject()->GetComponentInParent<::SpecialDeco>();
}

void Rides::OnDestroy() {
  auto& list = Managers::FoodMarket().RidesList;
  // Empty handles are swept out in the same pass.
  list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& h) { return !h || h.Get() == this; }), list.end());
  SpineFurniture::OnDestroy();
}
