#pragma once
// The scene's characters: the walking characters that take part in conversations (in the order
// they registered), the named characters other features address, the one trouble-maker, tip
// collector and police officer in town, and a pool of conversation rooms. The named entries are
// handles: they read as empty once their objects are gone.
#include <memory>
#include <vector>

#include "engine/core/Object.h"

class CharacterController;
class ConversationRoom;
class EnemyController;
class EnemyTimer;
class NPC;
class NPC_Campfire;
class NPC_DailyMission;
class NPC_Delivery;
class NPC_DessertCafe;
class NPC_FoodMarket;
class NPC_FoodMarketDesk;
class NPC_Halloween;
class NPC_Library;
class NPC_Remodeling;
class Partner;
class Player;
class PoliceController;
class TipCollectorController;

class CharacterManager {
 public:
  static constexpr float kConversationDistance = 15.0f;

  engine::Handle<::Player> Player;
  engine::Handle<::Partner> Partner;
  engine::Handle<EnemyController> CurrentEnemy;
  engine::Handle<TipCollectorController> CurrentTipCollector;
  engine::Handle<PoliceController> CurrentPolice;
  // The town's trouble-maker cool-down; it registers itself.
  engine::Handle<::EnemyTimer> EnemyTimer;
  std::vector<engine::Handle<CharacterController>> CharacterList;
  // Every host created in the scene, and the last one of each kind.
  std::vector<engine::Handle<::NPC>> NPCList;
  engine::Handle<NPC_Campfire> Campfire;
  engine::Handle<NPC_DailyMission> DailyMission;
  engine::Handle<NPC_Delivery> DeliveryNPC;
  engine::Handle<NPC_DessertCafe> DessertCafe;
  engine::Handle<NPC_FoodMarket> FoodMarket;
  engine::Handle<NPC_FoodMarketDesk> FoodMarketDesk;
  engine::Handle<NPC_Halloween> HalloweenNPC;
  engine::Handle<NPC_Library> Library;
  engine::Handle<NPC_Remodeling> RemodelingNPC;

  void Register(CharacterController* character);
  void Deregister(CharacterController* character);

  // The first registered character other than targetCharacter that can be asked into a
  // conversation and is less than 15 units away; none while housing mode is on.
  CharacterController* FindNearestCharacter(CharacterController* targetCharacter);
  // The first room not running, or a new one.
  std::shared_ptr<ConversationRoom> GetConversationRoom();
  const std::vector<std::shared_ptr<ConversationRoom>>& ConversationRooms() const { return _conversationRoomList; }

  // No trouble-maker present and the cool-down over (a scene without the timer has none).
  bool CheckCanSpawnEnemy() const;
  bool CanSpawnEnemy() const { return CheckCanSpawnEnemy(); }
  // A trouble-maker of a kind drawn uniformly: a free pooled one of that kind, or a new one from
  // its template; initialised. Null when its template is missing.
  EnemyController* GetVisitableEnemy();

  // Scene change: every character stops, every exchange stops, the lists are emptied.
  void Clear();

 private:
  std::vector<std::shared_ptr<ConversationRoom>> _conversationRoomList;
};
