/*
 * Hands out scene objects from per-kind lists, reusing a free one before creating another. The
 * plain requests go straight to GetObject, while the filtered ones first narrow their list to
 * matching objects through GetFiltered. Nothing in GetObject marks an object as taken: until the
 * caller changes what IsPoolable reports, the next request can return the same object. The lists
 * hold handles to objects that may be gone, so each Get result is tested before use. Footprint
 * records are loaded by name and cached separately.
 */
#include "core/PoolManager.h"

#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <typeindex>

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "housing/FitSizeData.h"
#include "housing/furniture/Furniture.h"
#include "housing/residents/ResidentController.h"
#include "restaurant/fairies/FairyController.h"
#include "restaurant/guests/CelebController.h"
#include "restaurant/guests/EnemyController.h"
#include "restaurant/guests/EnemyHPBar.h"
#include "restaurant/guests/FillCircle.h"
#include "restaurant/guests/PoliceController.h"
#include "restaurant/guests/PurchaserController.h"
#include "restaurant/guests/PurchaserEmotion.h"
#include "restaurant/guests/TipCollectorController.h"
#include "world/ui/UI_GuestLevel.h"
#include "world/ui/UI_GuestSpeech.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "restaurant/payment/Tip_Coin.h"
#include "restaurant/payment/Tip_Pocket.h"
#include "shop/salesman/SalesmanController.h"
#include "world/characters/CharacterEmotion.h"
#include "world/grid/Btn_FloorArea.h"
#include "world/ui/UI_CharacterStateSpeech.h"
#include "world/ui/UI_Item.h"

namespace {

// "GameObject/" + the name's prefix + "/" + the name.
std::string KindPath(std::string_view name) {
  // For example, "NPC_007" gives "GameObject/NPC/NPC_007".
  return "GameObject/" + std::string(PoolManager::Prefix(name)) + "/" + std::string(name);
}

// Gives a readable type name for the error log: the registered component name if there is one,
// else the demangled C++ name, else the raw one.
std::string TypeLabel(const std::type_info& type) {
  if (const auto* entry = engine::ComponentRegistry::Find(std::type_index(type))) return entry->name;
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string label = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates its result with malloc, so it is released with free, and only after
  // label has copied the text.
  std::free(demangled);
  return label;
}

}  // namespace

PoolManager::PoolManager() = default;

// The pointer is kept but not owned, so the resource manager must outlive the pool.
PoolManager::PoolManager(ResourceManager* resource) : resource_(resource) {}

// The shared manager is looked up at each use rather than in the constructor, so a pool can be
// constructed before Managers is ready.
ResourceManager& PoolManager::Resource() { return resource_ ? *resource_ : Managers::Resource(); }

// The result is a view into the argument and is valid only as long as that text. When there is no
// "_", find gives npos and substr takes the whole name.
std::string_view PoolManager::Prefix(std::string_view name) { return name.substr(0, name.find('_')); }

// GetObject calls this before it searches its list, so a missing parent is logged even when an
// object is then reused. A reused object is not moved under the parent found here.
engine::GameObject* PoolManager::FindParent(std::string_view parentName) const {
  if (parentName == "null") return nullptr;
  engine::GameObject* parent = engine::GameObject::FindGlobal(parentName);
  if (!parent)
    engine::Debug::LogWarning("Parent object '" + std::string(parentName) +
                              "' not found. Creating the pooled object at the scene root.");
  return parent;
}

engine::GameObject* PoolManager::InstantiateTemplate(std::string_view path, engine::GameObject* parent) {
  return Resource().Instantiate(path, parent);
}

void PoolManager::LogInstantiateFailed(std::string_view path) {
  engine::Debug::LogError("Failed to instantiate object from path '" + std::string(path) + "'. Returning default value.");
}

void PoolManager::LogMissingComponent(const std::type_info& type, std::string_view path) {
  engine::Debug::LogError("Component '" + TypeLabel(type) + "' not found on the object instantiated from path '" +
                          std::string(path) + "'. Returning default value.");
}

template <PooledComponent T, class Pred>
T* PoolManager::GetFiltered(List<T>& pool, std::string_view path, std::string_view parentName, Pred matches) {
  // The handles are copied, so the pool keeps its order and its non-matching elements. GetObject
  // then applies the IsPoolable test to the matches alone.
  List<T> candidates;
  for (const auto& h : pool)
    if (T* t = h.Get(); t && matches(*t)) candidates.push_back(h);
  T* created = nullptr;
  T* result = GetObject(candidates, path, parentName, created);
  // GetObject appended the new object to the temporary candidates list, so it has to be added to
  // the real pool too, or it would never be found for reuse. It is added without being tested
  // against matches.
  if (created) pool.emplace_back(created);
  return result;
}

// ---- The plain kinds

UI_Item* PoolManager::GetItem_Food() { return GetObject(_foodItemList, "UI/Item/Item_Food", "UI_Inventory"); }

CharacterEmotion* PoolManager::GetEmotion() { return GetObject(_emotionList, "GameObject/Object/Emotion", "null"); }

PurchaserEmotion* PoolManager::GetPurchaserEmotion() {
  return GetObject(_purchaserEmotionList, "GameObject/Purchaser/Purchaser Emotion", "null");
}

UI_GuestLevel* PoolManager::GetGuestLevel() {
  return GetObject(_guestLevelList, "UI/Guest/UI_GuestLevel", "UI_GuestLevel");
}

UI_GuestSpeech* PoolManager::GetGuestSpeech() {
  return GetObject(_guestSpeechList, "UI/Guest/UI_GuestSpeech", "UI_GuestSpeech");
}

Btn_FloorArea* PoolManager::GetPlacementAreaButton() {
  return GetObject(_placementAreaButtonList, "UI/Popup/Utility/Btn_PlacementArea", "UI_PlacementArea");
}

MoneyTextUI* PoolManager::GetMoneyTextUI() {
  return GetObject(_moneyTextList, "UI/Popup/Utility/MoneyTextUI", "UI_MoneyText");
}

FillCircle* PoolManager::GetWaitingFoodCircle() {
  return GetObject(_waitingFoodCircleList, "UI/Guest/Fill Circle", "UI_WaitingFoodCircle");
}

Tip_Coin* PoolManager::GetTipCoin() { return GetObject(_tipCoinList, "GameObject/Object/Tip_Coin", "ObjectPool Parent"); }

Tip_Pocket* PoolManager::GetTipPocket() {
  return GetObject(_tipPocketList, "GameObject/Object/Tip_Pocket", "ObjectPool Parent");
}

EnemyHPBar* PoolManager::GetEnemyHPBar() { return GetObject(_enemyHPBarList, "UI/Enemy/EnemyHPBar", "UI_EnemyHPBar"); }

UI_CharacterStateSpeech* PoolManager::GetCharacterStateSpeech() {
  return GetObject(_characterStateSpeechList, "UI/CharacterUI/UI_CharacterStateSpeech",
                   "UI_CharacterStateSpeechParent");
}

// Each fairy name has a list of its own, so a free fairy of one name is never handed out for
// another.
FairyController* PoolManager::GetFairy(std::string_view rand) {
  const std::array<std::pair<std::string_view, List<FairyController>*>, 10> lists = {{
      {"Fairy_001", &_fairyList_001},
      {"Fairy_002", &_fairyList_002},
      {"Fairy_003", &_fairyList_003},
      {"Fairy_004", &_fairyList_004},
      {"Fairy_005", &_fairyList_005},
      {"Fairy_006", &_fairyList_006},
      {"Fairy_007", &_fairyList_007},
      {"Fairy_008", &_fairyList_008},
      {"Fairy_009", &_fairyList_009},
      {"Fairy_010", &_fairyList_010},
  }};
  for (const auto& [name, list] : lists)
    if (name == rand) return GetObject(*list, "GameObject/Fairy/" + std::string(name), "Fairy Parent");
  return nullptr;
}

PurchaserController* PoolManager::GetPurchaser(PurchaserType type) {
  // The type only chooses the template for a new object. When any guest in the list is free, that
  // one is returned, and the caller can't rely on its kind.
  return GetObject(_purchaserList, KindPath(PurchaserTypeName(type)), "Purchaser Parent");
}

CelebController* PoolManager::GetCeleb(CelebType type) {
  return GetObject(_celebList, KindPath(CelebTypeName(type)), "Purchaser Parent");
}

// ---- The filtered kinds

bool PoolManager::IsContentName(std::string_view name) {
  // An empty name would pass the loop below untested, so it is refused here.
  if (name.empty()) return false;
  // Explicit ranges keep the test independent of the locale. Separators and dots fail, so a name
  // such as "a/b" can't add a level to the paths built from it.
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

Furniture* PoolManager::GetFurniture(std::string_view name) {
  if (!IsContentName(name)) return nullptr;
  // The name both builds the template path and selects candidates. An object is reused only while
  // its ClientDataName equals the requested name, so a new object becomes reusable only once that
  // field has been set.
  return GetFiltered(_furnitureList, "GameObject/Furniture/" + std::string(Prefix(name)) + "/" + std::string(name),
                     "Furniture Parent", [name](const Furniture& f) { return f.ClientDataName == name; });
}

ResidentController* PoolManager::GetResident(ResidentType type) {
  const std::string_view name = ResidentTypeName(type);
  // ModelCodeName is what ties an existing resident to the requested type; the salesman and enemy
  // requests compare CharacterName instead.
  return GetFiltered(_residentList, KindPath(name), "Resident Parent",
                     [name](const ResidentController& r) { return r.ModelCodeName == name; });
}

SalesmanController* PoolManager::GetSalesman(SalesmanType type) {
  const std::string_view name = SalesmanTypeName(type);
  return GetFiltered(_salesmanList, KindPath(name), "Salesman Parent",
                     [name](const SalesmanController& s) { return s.CharacterName == name; });
}

EnemyController* PoolManager::GetEnemy(EnemyType type) {
  const std::string_view name = EnemyTypeName(type);
  return GetFiltered(_enemyList, KindPath(name), "Purchaser Parent",
                     [name](const EnemyController& e) { return e.CharacterName == name; });
}

TipCollectorController* PoolManager::GetTipCollector() {
  // Two conditions must hold for reuse: the Disabled state tested here and IsPoolable, tested
  // later in GetObject. GetPolice follows the same rule.
  return GetFiltered(_tipCollectorList, "GameObject/NPC/NPC_007", "Purchaser Parent",
                     [](const TipCollectorController& t) { return t.State == CharacterState::Disabled; });
}

PoliceController* PoolManager::GetPolice() {
  return GetFiltered(_policeList, "GameObject/NPC/NPC_006", "Purchaser Parent",
                     [](const PoliceController& p) { return p.State == CharacterState::Disabled; });
}

// ---- Count labels

engine::ui::Text* PoolManager::GetCountText() {
  for (std::size_t i = 0; i < _busCountTextList.size(); ++i) {
    engine::ui::Text* label = _busCountTextList[i].Get();
    if (!label || label->gameObject()->activeSelf()) continue;
    label->gameObject()->SetActive(true);
    return label;
  }
  constexpr std::string_view kPath = "UI/CountText (TMP)";
  engine::GameObject* go = InstantiateTemplate(kPath, FindParent("BusCountText Parent"));
  if (!go) return nullptr;
  auto* label = go->GetComponent<engine::ui::Text>();
  if (!label) {
    LogMissingComponent(typeid(engine::ui::Text), kPath);
    return nullptr;
  }
  _busCountTextList.emplace_back(label);
  return label;
}

// ---- Scene change

void PoolManager::Clear() {
  // Only the handles are dropped; no object is destroyed or deactivated. A new pool list needs its
  // own line here, or its handles are carried into the next scene.
  _furnitureList.clear();
  _emotionList.clear();
  _purchaserEmotionList.clear();
  _residentList.clear();
  _purchaserList.clear();
  _celebList.clear();
  _salesmanList.clear();
  _enemyList.clear();
  _tipCollectorList.clear();
  _policeList.clear();
  _guestLevelList.clear();
  _guestSpeechList.clear();
  _placementAreaButtonList.clear();
  _foodItemList.clear();
  _moneyTextList.clear();
  _fairyList_001.clear();
  _fairyList_002.clear();
  _fairyList_003.clear();
  _fairyList_004.clear();
  _fairyList_005.clear();
  _fairyList_006.clear();
  _fairyList_007.clear();
  _fairyList_008.clear();
  _fairyList_009.clear();
  _fairyList_010.clear();
  _waitingFoodCircleList.clear();
  _busCountTextList.clear();
  _tipCoinList.clear();
  _tipPocketList.clear();
  _enemyHPBarList.clear();
  _characterStateSpeechList.clear();
}

// ---- Fit-size cache

std::shared_ptr<const FitSizeData> PoolManager::GetFitSizeData(std::string_view dataName) {
  if (!IsContentName(dataName)) {
    engine::Debug::LogWarning("not found data : " + std::string(dataName));
    return nullptr;
  }
  const std::string group(Prefix(dataName));
  std::string name(dataName);
  // "Tile_001" and "Tile_002" both become "Tile", so they share one cache entry, loaded from
  // "ScriptableObject/Furniture/Tile/Tile". Other names keep their full form below their group's
  // folder. This must come before the cache lookup, which uses the reduced name as its key.
  if (group == "Field" || group == "Tile") name = group;
  if (auto it = _fitSizeDataDict.find(name); it != _fitSizeDataDict.end()) return it->second;
  auto data = Resource().Load<FitSizeData>("ScriptableObject/Furniture/" + group + "/" + name);
  // A failed load is not cached, so each further request for the name tries the load and logs the
  // warning again.
  if (!data) {
    engine::Debug::LogWarning("not found data : " + name);
    return nullptr;
  }
  _fitSizeDataDict.emplace(name, data);
  return data;
}
