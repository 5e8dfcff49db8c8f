/*
 * Fills the current host's template registry with factories for detached objects, and the
 * component registry with types by name. RegisterPoolTemplates is the entry point: it registers
 * the types, then the plain templates through Add, the guests through AddGuests, and the other
 * characters through AddKinds and AddCharacter. A factory builds a new object when it is run. Add
 * and AddCharacter try a layout file first and fall back to a small object made in code, while
 * guests are put together wholly in code, so their structure is changed in AddGuests.
 */
#include "core/PoolTemplates.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/assets/Assets.h"
#include "engine/host/Engine.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Text.h"
#include "housing/residents/ResidentController.h"
#include "housing/residents/ResidentType.h"
#include "restaurant/fairies/FairyKinds.h"
#include "restaurant/guests/CelebController.h"
#include "restaurant/guests/CelebType.h"
#include "restaurant/guests/EnemyController.h"
#include "restaurant/guests/EnemyHPBar.h"
#include "restaurant/guests/EnemyType.h"
#include "restaurant/guests/FillCircle.h"
#include "restaurant/guests/PoliceController.h"
#include "restaurant/guests/PurchaserController.h"
#include "restaurant/guests/PurchaserEmotion.h"
#include "restaurant/guests/PurchaserType.h"
#include "restaurant/guests/TipCollectorController.h"
#include "world/ui/UI_GuestLevel.h"
#include "world/ui/UI_GuestSpeech.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "restaurant/payment/Tip_Coin.h"
#include "restaurant/payment/Tip_Pocket.h"
#include "shop/salesman/SalesmanController.h"
#include "shop/salesman/SalesmanType.h"
#include "restaurant/paths/PathFinder.h"
#include "world/characters/CharacterEmotion.h"
#include "world/characters/Movement.h"
#include "world/characters/SpineController.h"
#include "world/grid/Btn_FloorArea.h"
#include "world/ui/UI_CharacterStateSpeech.h"
#include "world/ui/UI_Item.h"

namespace {

using engine::GameObject;

constexpr int kGuestLayer = 6;
constexpr int kGuestSortingOrder = 5;
constexpr float kFoodIconHeight = 2.5f;

// Keeps what follows the last slash: in "UI/Item/Item_Food" that slash is at index 7, so substr(8)
// gives "Item_Food". A path without a slash is returned whole.
std::string LastSegment(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string LayoutFile(std::string_view path) { return "templates/Prefabs/" + std::string(path) + ".json"; }

// The content's layout file of a pooled template, when the content has one.
std::unique_ptr<GameObject> BuildLayout(const std::string& file) {
  // A null result, whether from absent text or from BuildObject, makes Add and AddCharacter fall
  // through to the object they build in code.
  const auto text = engine::Engine::Get().resources.LoadText(file);
  return text ? engine::scenefile::BuildObject(*text, file) : nullptr;
}

// A template below "Prefabs/": one object named after the path's last part, carrying T; the
// content's layout file when there is one.
template <class T>
void Add(std::string_view path) {
  std::string name = LastSegment(path);
  // The lambda holds its own strings, since path is a view and may be gone by the time the factory
  // runs. The file is looked up inside the lambda, so whether a layout is used is decided when the
  // factory runs and not at registration.
  engine::Engine::Get().templates.Register("Prefabs/" + std::string(path), [name, file = LayoutFile(path)] {
    if (auto layout = BuildLayout(file)) return layout;
    auto go = GameObject::CreateDetached(name);
    go->AddComponent<T>();
    return go;
  });
}

// A character template: T with its CharacterName set to the kind's name; the content's layout
// file ("templates/Prefabs/<path>.json") when there is one.
template <class T>
void AddCharacter(std::string_view path, std::string_view characterName) {
  std::string name = LastSegment(path);
  std::string character(characterName);
  engine::Engine::Get().templates.Register("Prefabs/" + std::string(path), [name, character, file = LayoutFile(path)] {
    // A layout is returned as it stands: neither T nor CharacterName is added to it, so the file
    // has to supply both.
    if (auto layout = BuildLayout(file)) return layout;
    auto go = GameObject::CreateDetached(name);
    go->AddComponent<T>()->CharacterName = character;
    return go;
  });
}

// One template per value of a kind enumeration: "GameObject/<prefix>/<name>".
template <class T, class Kind>
void AddKinds() {
  for (const auto& [n, value] : Murkhollow::Utils::EnumNames<Kind>::values) {
    // The part before the first underscore becomes the folder: a kind named "NPC_006" would go
    // under "GameObject/NPC/NPC_006". With no underscore, find returns npos and substr yields the
    // whole name, which then serves as folder and object name alike.
    const std::string prefix(n.substr(0, n.find('_')));
    // The full name is used twice, as the last path segment, hence the object's name, and as
    // CharacterName, so renaming a kind changes both.
    AddCharacter<T>("GameObject/" + prefix + "/" + std::string(n), n);
  }
}

// A guest of the kind: a tappable walker on the town's layer 6 steered by its path finder, its
// skeleton "Spine/Purchaser/<kind>_SkeletonData" (when the content has it) with a shadow, and the food icon 2.5 above it.
void AddGuests() {
  for (const auto& [n, value] : Murkhollow::Utils::EnumNames<PurchaserType>::values) {
    const std::string name(n);
    engine::Engine::Get().templates.Register("Prefabs/GameObject/Purchaser/" + name, [name] {
      auto go = GameObject::CreateDetached(name);
      go->SetLayer(kGuestLayer);
      go->AddComponent<engine::SortingGroup>()->sortingOrder = kGuestSortingOrder;
      go->AddComponent<engine::BoxCollider2D>()->size = {1.5f, 2};
      go->AddComponent<engine::NavigationAgent>()->speed = 2;
      go->AddComponent<Movement>();
      go->AddComponent<PathFinder>();
      // Kept in a local because the food icon is wired into it further down; go owns the component
      // and outlives that use.
      auto* guest = go->AddComponent<PurchaserController>();
      guest->CharacterName = name;

      auto skeleton = GameObject::CreateDetached("Skeleton");
      // The kind's skeleton when the content has one.
      skeleton->AddComponent<engine::SkeletonRenderer>()->SetDataAsset(
          engine::Assets::Load<engine::SkeletonDataAsset>("Spine/Purchaser/" + name + "_SkeletonData"));
      skeleton->AddComponent<SpineController>()->_characterName = name;
      auto shadow = GameObject::CreateDetached("Shadow");
      shadow->transform().SetLocalPosition({0, -0.2f, 0});
      // Attach takes over the child, so the shadow has to be attached while skeleton still points
      // to its object; after the move below, skeleton.get() would be null.
      GameObject::Attach(std::move(shadow), skeleton.get());
      GameObject::Attach(std::move(skeleton), go.get());

      auto icon = GameObject::CreateDetached("FoodIcon");
      icon->transform().SetLocalPosition({0, kFoodIconHeight, 0});
      guest->_foodIcon = icon->AddComponent<engine::SpriteRenderer>();
      GameObject::Attach(std::move(icon), go.get());
      return go;
    });
  }
}

void RegisterTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<UI_Item>("UI_Item");
  ComponentRegistry::Register<CharacterEmotion>("CharacterEmotion");
  ComponentRegistry::Register<PurchaserEmotion>("PurchaserEmotion");
  ComponentRegistry::Register<UI_GuestLevel>("UI_GuestLevel");
  ComponentRegistry::Register<UI_GuestSpeech>("UI_GuestSpeech");
  ComponentRegistry::Register<Btn_FloorArea>("Btn_FloorArea");
  ComponentRegistry::Register<MoneyTextUI>("MoneyTextUI");
  ComponentRegistry::Register<FillCircle>("FillCircle");
  ComponentRegistry::Register<Tip_Coin>("Tip_Coin");
  ComponentRegistry::Register<Tip_Pocket>("Tip_Pocket");
  ComponentRegistry::Register<EnemyHPBar>("EnemyHPBar");
  ComponentRegistry::Register<UI_CharacterStateSpeech>("UI_CharacterStateSpeech");
  RegisterFairyKinds();
  ComponentRegistry::Register<PurchaserController>("PurchaserController");
  ComponentRegistry::Register<CelebController>("CelebController");
  ComponentRegistry::Register<ResidentController>("ResidentController");
  ComponentRegistry::Register<SalesmanController>("SalesmanController");
  ComponentRegistry::Register<EnemyController>("EnemyController");
  ComponentRegistry::Register<TipCollectorController>("TipCollectorController");
  ComponentRegistry::Register<PoliceController>("PoliceController");
}

}  // namespace

void RegisterPoolTemplates() {
  // Types come first, so their names are known before a factory registered below can be run.
  RegisterTypes();

  Add<UI_Item>("UI/Item/Item_Food");
  Add<CharacterEmotion>("GameObject/Object/Emotion");
  Add<PurchaserEmotion>("GameObject/Purchaser/Purchaser Emotion");
  Add<UI_GuestLevel>("UI/Guest/UI_GuestLevel");
  Add<UI_GuestSpeech>("UI/Guest/UI_GuestSpeech");
  // The object's name comes from the path, so it is "Btn_PlacementArea" although the component is
  // Btn_FloorArea.
  Add<Btn_FloorArea>("UI/Popup/Utility/Btn_PlacementArea");
  Add<FillCircle>("UI/Guest/Fill Circle");
  Add<EnemyHPBar>("UI/Enemy/EnemyHPBar");
  Add<UI_CharacterStateSpeech>("UI/CharacterUI/UI_CharacterStateSpeech");
  // Text is the one component type used in this function that RegisterTypes leaves out;
  // RegisterScreenComponents registers it.
  Add<engine::ui::Text>("UI/CountText (TMP)");

  AddGuests();
  AddKinds<CelebController, CelebType>();
  AddKinds<ResidentController, ResidentType>();
  AddKinds<SalesmanController, SalesmanType>();
  AddKinds<EnemyController, EnemyType>();
  // These two are registered one by one and not through AddKinds, so the path's last part and the
  // character name are spelled out separately and have to be kept alike by hand.
  AddCharacter<PoliceController>("GameObject/NPC/NPC_006", "NPC_006");
  AddCharacter<TipCollectorController>("GameObject/NPC/NPC_007", "NPC_007");
}
