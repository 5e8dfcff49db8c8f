#include "core/PoolTemplates.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "engine/ui/Text.h"
#include "housing/residents/ResidentController.h"
#include "housing/residents/ResidentType.h"
#include "restaurant/fairies/FairyController.h"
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
#include "restaurant/guests/UI_GuestLevel.h"
#include "restaurant/guests/UI_GuestSpeech.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "restaurant/payment/Tip_Coin.h"
#include "restaurant/payment/Tip_Pocket.h"
#include "shop/salesman/SalesmanController.h"
#include "shop/salesman/SalesmanType.h"
#include "world/characters/CharacterEmotion.h"
#include "world/grid/Btn_FloorArea.h"
#include "world/ui/UI_CharacterStateSpeech.h"
#include "world/ui/UI_Item.h"

namespace {

using engine::GameObject;

std::string LastSegment(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A template below "Prefabs/": one object named after the path's last part, carrying T.
template <class T>
void Add(std::string_view path) {
  std::string name = LastSegment(path);
  engine::Engine::Get().templates.Register("Prefabs/" + std::string(path), [name] {
    auto go = GameObject::CreateDetached(name);
    go->AddComponent<T>();
    return go;
  });
}

// A character template: T with its CharacterName set to the kind's name, unless the content
// has a layout file at that path.
template <class T>
void AddCharacter(std::string_view path, std::string_view characterName) {
  std::string name = LastSegment(path);
  std::string character(characterName);
  const std::string full = "Prefabs/" + std::string(path);
  // A layout file in the content wins over the bare character.
  if (engine::Engine::Get().templates.Exists(full)) return;
  engine::Engine::Get().templates.Register(full, [name, character] {
    auto go = GameObject::CreateDetached(name);
    go->AddComponent<T>()->CharacterName = character;
    return go;
  });
}

// One template per value of a kind enumeration: "GameObject/<prefix>/<name>".
template <class T, class Kind>
void AddKinds() {
  for (const auto& [n, value] : Murkhollow::Utils::EnumNames<Kind>::values) {
    const std::string prefix(n.substr(0, n.find('_')));
    AddCharacter<T>("GameObject/" + prefix + "/" + std::string(n), n);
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
  ComponentRegistry::Register<FairyController>("FairyController");
  ComponentRegistry::Register<PurchaserController>("PurchaserController");
  ComponentRegistry::Register<CelebController>("CelebController");
  ComponentRegistry::Register<ResidentController>("ResidentController");
  ComponentRegistry::Register<SalesmanController>("SalesmanController");
  ComponentRegistry::Register<EnemyController>("EnemyController");
  ComponentRegistry::Register<TipCollectorController>("TipCollectorController");
  ComponentRegistry::Register<PoliceController>("PoliceController");
  ComponentRegistry::Register<engine::ui::Text>("Text");
}

}  // namespace

void RegisterPoolTemplates() {
  RegisterTypes();

  Add<UI_Item>("UI/Item/Item_Food");
  Add<CharacterEmotion>("GameObject/Object/Emotion");
  Add<PurchaserEmotion>("GameObject/Purchaser/Purchaser Emotion");
  Add<UI_GuestLevel>("UI/Guest/UI_GuestLevel");
  Add<UI_GuestSpeech>("UI/Guest/UI_GuestSpeech");
  Add<Btn_FloorArea>("UI/Popup/Utility/Btn_PlacementArea");
  Add<MoneyTextUI>("UI/Popup/Utility/MoneyTextUI");
  Add<FillCircle>("UI/Guest/Fill Circle");
  Add<Tip_Coin>("GameObject/Object/Tip_Coin");
  Add<Tip_Pocket>("GameObject/Object/Tip_Pocket");
  Add<EnemyHPBar>("UI/Enemy/EnemyHPBar");
  Add<UI_CharacterStateSpeech>("UI/CharacterUI/UI_CharacterStateSpeech");
  Add<engine::ui::Text>("UI/CountText (TMP)");

  AddKinds<PurchaserController, PurchaserType>();
  AddKinds<CelebController, CelebType>();
  AddKinds<ResidentController, ResidentType>();
  AddKinds<SalesmanController, SalesmanType>();
  AddKinds<EnemyController, EnemyType>();
  AddCharacter<PoliceController>("GameObject/NPC/NPC_006", "NPC_006");
  AddCharacter<TipCollectorController>("GameObject/NPC/NPC_007", "NPC_007");
  for (int i = 1; i <= 10; ++i) {
    const std::string name = std::string(i < 10 ? "Fairy_00" : "Fairy_0") + std::to_string(i);
    AddCharacter<FairyController>("GameObject/Fairy/" + name, name);
  }
}
