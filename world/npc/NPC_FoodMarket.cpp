/*
 * Registers the food-market figure on waking and logs its object's name when tapped outside a
 * visited town.
 */
#include "world/npc/NPC_FoodMarket.h"

#include "core/Managers.h"
#include "engine/log/Debug.h"
#include "world/CharacterManager.h"

void NPC_FoodMarket::Awake() {
  NPC::Awake();
  Managers::Character().FoodMarket = this;
}

void NPC_FoodMarket::Selected() {
  if (!InVisitedTown()) engine::Debug::Log(gameObject()->name() + " : Selected.");
}
