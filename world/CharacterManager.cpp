/*
 * Keeps the scene's walking characters and conversation rooms and answers questions about them:
 * who is near enough to talk, which room is free, whether a trouble-maker may come. Characters
 * enter and leave through Register and Deregister, and the searches walk that list in order,
 * skipping handles whose object is gone. Clear stops everything before it empties the lists.
 */
#include "world/CharacterManager.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/PoolManager.h"
#include "engine/random/Random.h"
#include "housing/HousingManager.h"
#include "restaurant/guests/EnemyController.h"
#include "restaurant/guests/EnemyTimer.h"
#include "restaurant/guests/EnemyType.h"
#include "world/characters/CharacterController.h"
#include "world/characters/ConversationRoom.h"
#include "world/characters/Partner.h"
#include "world/characters/Player.h"

// Duplicates are not checked: a character registered twice is listed twice, and one Deregister
// removes both entries.
void CharacterManager::Register(CharacterController* character) { CharacterList.emplace_back(character); }

void CharacterManager::Deregister(CharacterController* character) {
  CharacterList.erase(std::remove_if(CharacterList.begin(), CharacterList.end(),
                                     [character](const engine::Handle<CharacterController>& h) { return h == character; }),
                      CharacterList.end());
}

CharacterController* CharacterManager::FindNearestCharacter(CharacterController* targetCharacter) {
  if (!targetCharacter || Managers::Housing().IsHousing) return nullptr;
  const engine::Vector3 from = targetCharacter->transform().position();
  for (const auto& h : CharacterList) {
    CharacterController* character = h.Get();
    if (!character || character == targetCharacter || !character->IsConversationable()) continue;
    // The first match wins, not the closest: with one at 14 units registered before one at 3, the
    // one at 14 is returned. Exactly 15 is out of reach.
    if (engine::Vector3::Distance(character->transform().position(), from) < kConversationDistance) return character;
  }
  return nullptr;
}

bool CharacterManager::CheckCanSpawnEnemy() const {
  const ::EnemyTimer* timer = EnemyTimer.Get();
  return !CurrentEnemy && timer && timer->RemainingTime() <= 0;
}

EnemyController* CharacterManager::GetVisitableEnemy() {
  const auto& kinds = Murkhollow::Utils::EnumNames<EnemyType>::values;
  const int drawn = engine::Random::Range(0, static_cast<int>(kinds.size()));
  // The draw is an index into the table of kinds, not an enum value, so the values need not be
  // contiguous.
  EnemyController* enemy = Managers::Pool().GetEnemy(static_cast<EnemyType>(kinds[static_cast<std::size_t>(drawn)].second));
  if (enemy) enemy->Init();
  return enemy;
}

std::shared_ptr<ConversationRoom> CharacterManager::GetConversationRoom() {
  for (const auto& room : _conversationRoomList)
    if (!room->IsRunning) return room;
  // The room is not marked as running here; until its user starts it, another call can return the
  // same one.
  return _conversationRoomList.emplace_back(std::make_shared<ConversationRoom>());
}

void CharacterManager::Clear() {
  // Iterates over a copy, so the loop stays valid if stopping a character changes CharacterList.
  const auto characters = CharacterList;
  for (const auto& h : characters)
    if (CharacterController* character = h.Get()) character->StopBehaviour();
  for (const auto& room : _conversationRoomList) room->StopConversationRoutine();
  CharacterList.clear();
  NPCList.clear();
  _conversationRoomList.clear();
}
