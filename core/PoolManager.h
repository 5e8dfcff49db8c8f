#pragma once
// Object pools: one list per kind of pooled scene object. A request hands out the first object of
// its kind that reports itself free (IPoolable::IsPoolable) and instantiates the kind's template only
// when there is none. The pool never deactivates, resets or destroys an object; owners retire their
// objects, and Clear (on every scene change) forgets them all. The fit-size cache lives here too
// and survives Clear.
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/IPoolable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "housing/residents/ResidentType.h"
#include "restaurant/guests/CelebType.h"
#include "restaurant/guests/EnemyType.h"
#include "restaurant/guests/PurchaserType.h"
#include "shop/salesman/SalesmanType.h"

namespace engine::ui {
class Text;
}
class ResourceManager;
class FitSizeData;
class UI_Item;
class CharacterEmotion;
class PurchaserEmotion;
class UI_GuestLevel;
class UI_GuestSpeech;
class Btn_FloorArea;
class MoneyTextUI;
class FillCircle;
class Tip_Coin;
class Tip_Pocket;
class EnemyHPBar;
class UI_CharacterStateSpeech;
class Furniture;
class FairyController;
class PurchaserController;
class CelebController;
class ResidentController;
class SalesmanController;
class EnemyController;
class TipCollectorController;
class PoliceController;

template <class T>
concept PooledComponent = std::derived_from<T, engine::Component> && std::derived_from<T, IPoolable>;

class PoolManager {
 public:
  template <class T>
  using List = std::vector<engine::Handle<T>>;

  // Templates are instantiated through Managers::Resource(), or through resource when one is given.
  PoolManager();
  explicit PoolManager(ResourceManager* resource);
  PoolManager(const PoolManager&) = delete;
  PoolManager& operator=(const PoolManager&) = delete;

  // The generic request: the first free element of list, else a new object from the template path
  // (below "Prefabs/") under the scene object named parentName ("null": the scene root), appended to
  // list. newObject reports the object created by this call (null when one was reused).
  template <PooledComponent T>
  T* GetObject(List<T>& list, std::string_view path, std::string_view parentName) {
    T* created = nullptr;
    return GetObject(list, path, parentName, created);
  }
  template <PooledComponent T>
  T* GetObject(List<T>& list, std::string_view path, std::string_view parentName, T*& newObject) {
    newObject = nullptr;
    engine::GameObject* parent = FindParent(parentName);
    for (const auto& h : list)
      if (T* t = h.Get(); t && t->IsPoolable()) return t;
    engine::GameObject* go = InstantiateTemplate(path, parent);
    if (!go) {
      LogInstantiateFailed(path);
      return nullptr;
    }
    T* component = go->GetComponent<T>();
    if (!component) {
      LogMissingComponent(typeid(T), path);
      return nullptr;
    }
    list.emplace_back(component);
    newObject = component;
    return component;
  }

  UI_Item* GetItem_Food();
  CharacterEmotion* GetEmotion();
  PurchaserEmotion* GetPurchaserEmotion();
  UI_GuestLevel* GetGuestLevel();
  UI_GuestSpeech* GetGuestSpeech();
  Btn_FloorArea* GetPlacementAreaButton();
  MoneyTextUI* GetMoneyTextUI();
  FillCircle* GetWaitingFoodCircle();
  Tip_Coin* GetTipCoin();
  Tip_Pocket* GetTipPocket();
  EnemyHPBar* GetEnemyHPBar();
  UI_CharacterStateSpeech* GetCharacterStateSpeech();
  // An inactive furniture object showing that furniture, else a new one.
  Furniture* GetFurniture(std::string_view name);
  // rand is one of "Fairy_001" to "Fairy_010"; any other name gives null and creates nothing.
  FairyController* GetFairy(std::string_view rand);
  // Any free guest, whatever kind it was created as.
  PurchaserController* GetPurchaser(PurchaserType type);
  // Any free celebrity, whatever kind it was created as.
  CelebController* GetCeleb(CelebType type);
  // Only residents, salesmen and enemies of the requested kind are reused.
  ResidentController* GetResident(ResidentType type);
  SalesmanController* GetSalesman(SalesmanType type);
  EnemyController* GetEnemy(EnemyType type);
  TipCollectorController* GetTipCollector();
  PoliceController* GetPolice();
  // The first inactive count label, activated; else a new one.
  engine::ui::Text* GetCountText();

  // Forgets every pooled object (the scene that held them is gone); the fit-size cache stays.
  void Clear();

  // The footprint of a furniture or data name: cached by data name; "Field_..." and "Tile_..." names
  // share the one record of their group. Null (and a warning) when there is none.
  std::shared_ptr<const FitSizeData> GetFitSizeData(std::string_view dataName);

  // The part of a name before its first "_" (the whole name when it has none).
  static std::string_view Prefix(std::string_view name);
  // A furniture or family name as content names them (letters, digits and "_"): record names
  // that are anything else never reach a template or footprint path.
  static bool IsContentName(std::string_view name);

 private:
  engine::GameObject* FindParent(std::string_view parentName) const;
  engine::GameObject* InstantiateTemplate(std::string_view path, engine::GameObject* parent);
  static void LogInstantiateFailed(std::string_view path);
  static void LogMissingComponent(const std::type_info& type, std::string_view path);
  ResourceManager& Resource();
  // The filtered requests: a match among the pool list's matching elements, or a new object
  // appended to the pool list.
  template <PooledComponent T, class Pred>
  T* GetFiltered(List<T>& pool, std::string_view path, std::string_view parentName, Pred matches);

  List<Furniture> _furnitureList;
  List<CharacterEmotion> _emotionList;
  List<PurchaserEmotion> _purchaserEmotionList;
  List<ResidentController> _residentList;
  List<PurchaserController> _purchaserList;
  List<CelebController> _celebList;
  List<SalesmanController> _salesmanList;
  List<EnemyController> _enemyList;
  List<TipCollectorController> _tipCollectorList;
  List<PoliceController> _policeList;
  List<UI_GuestLevel> _guestLevelList;
  List<UI_GuestSpeech> _guestSpeechList;
  List<Btn_FloorArea> _placementAreaButtonList;
  List<UI_Item> _foodItemList;
  List<MoneyTextUI> _moneyTextList;
  List<FairyController> _fairyList_001;
  List<FairyController> _fairyList_002;
  List<FairyController> _fairyList_003;
  List<FairyController> _fairyList_004;
  List<FairyController> _fairyList_005;
  List<FairyController> _fairyList_006;
  List<FairyController> _fairyList_007;
  List<FairyController> _fairyList_008;
  List<FairyController> _fairyList_009;
  List<FairyController> _fairyList_010;
  List<FillCircle> _waitingFoodCircleList;
  List<engine::ui::Text> _busCountTextList;
  List<Tip_Coin> _tipCoinList;
  List<Tip_Pocket> _tipPocketList;
  List<EnemyHPBar> _enemyHPBarList;
  List<UI_CharacterStateSpeech> _characterStateSpeechList;

  std::map<std::string, std::shared_ptr<const FitSizeData>, std::less<>> _fitSizeDataDict;

  ResourceManager* resource_ = nullptr;
};
