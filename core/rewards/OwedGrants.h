#pragma once
// Grants owed in the player row. A grant whose right is spent (an advert counted, an item given, a
// popup closed) while the grant itself waits behind a delay or an effect is recorded as owed in the
// same frame as the right, saved with it; the grant clears it when it is made, and the town's
// start makes what a cut left owed. The entries are "key/kind/id/amount/cause" joined by "@" in
// `Json_Client_Player::OwedGrants`. Kinds: "Money" (id: the MoneyType's number; gained on the
// device), "Diamond" (id: the sub id, the cause is the reason code, or the reason code and the
// log cause joined by ":" where they differ: asked of the server carrying
// the player row with the entry cleared, so a claim that reached the server before a cut is never
// asked again, the next start taking the server's newer row), "Item" (id: the inventory code
// name), "Furniture" (id: the furniture's code name, counted for missions), "Costume" (id: the
// costume's code name), and the kinds a feature registers with its payer.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/BigNumber.h"
#include "state/MoneyType.h"

namespace engine {
class GameObject;
}
struct Json_Client_Player;

namespace owed_grants {

struct Grant {
  std::string key;
  std::string kind;
  std::string id;
  engine::BigNumber amount;
  std::string cause;
};

// Makes a grant of a feature's kind; effectTarget and isEffect as GameManager::GainMoney's.
using Payer = std::function<void(const Grant& grant, engine::GameObject* effectTarget, bool isEffect)>;
// A feature's kind and how its grants are made (once, at program load).
void RegisterPayer(const std::string& kind, Payer payer);

// The grants a player row owes, in order.
std::vector<Grant> Owed(const Json_Client_Player& player);
// Records a grant as owed and saves the player row at once.
void Owe(Grant grant);
// A currency grant (diamonds: asked with the cause as reason code, sub id 0).
Grant MoneyGrant(std::string_view key, MoneyType type, const engine::BigNumber& amount, std::string_view cause);
// Diamonds asked with a reason code and a log cause of their own.
Grant DiamondGrant(std::string_view key, std::string_view reason, int32_t subId, const engine::BigNumber& amount,
                   std::string_view cause);
// An inventory item.
Grant ItemGrant(std::string_view key, std::string_view item, const engine::BigNumber& amount, std::string_view cause);
// Furniture pieces.
Grant FurnitureGrant(std::string_view key, std::string_view furniture, int32_t qty, std::string_view cause);
// A costume.
Grant CostumeGrant(std::string_view key, std::string_view costume, std::string_view cause);
// A currency owed.
void OweMoney(std::string_view key, MoneyType type, const engine::BigNumber& amount, std::string_view cause);
// Removes the first grant of that key from a player row (the live one or a copy); whether one was.
bool Clear(Json_Client_Player& player, std::string_view key);
// Whether a grant of that key is owed in the live row.
bool IsOwed(std::string_view key);
// The caller made the grant of that key itself in this frame: it is no longer owed (saved).
void Settle(std::string_view key);
// Makes the first owed grant of that key now and clears it (diamonds: once the server paid, or
// found it paid already); done tells whether it was made (false: nothing owed, or not paid now and
// still owed for the next start). effectTarget and isEffect as GameManager::GainMoney's.
void Pay(std::string_view key, engine::GameObject* effectTarget = nullptr, bool isEffect = true,
         std::function<void(bool paid)> done = {});
// The town's start: every grant still owed is made, without effects.
void PayOwed();

}  // namespace owed_grants
