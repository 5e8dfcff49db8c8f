/*
 * Keeps a cache of buildings and one current house, which Start picks from the player record.
 * Changes pass through ChangeHouse, which disables the current building, asks GetHouse for the
 * next and enables it. GetHouse looks in the cache, then builds, then falls back to the default,
 * so buildings are made on first use and kept for later switches. The current house may still be
 * null, so each use checks it.
 */
#include "housing/house/HouseController.h"

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "data/DataManager.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneFile.h"
#include "housing/HousingManager.h"
#include "housing/furniture/Furniture.h"
#include "housing/house/House.h"
#include "housing/popups/FurnitureBoxView.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "state/records/Json_Client_Player.h"
#include "world/camera/CameraController.h"
#include "world/grid/Converter.h"
#include "world/grid/FloorArea.h"
#include "world/grid/GridManager.h"

namespace {

constexpr IntVector2 kBlockCell{0, 9};
constexpr engine::Vector3 kChangeFocus{-2.5f, 10, 0};

// Only a missing record gives the default here. A name that is no house passes through unchanged
// and is dealt with by GetHouse.
std::string RecordHouse(bool otherPlayer) {
  const Json_Client_Player* player = otherPlayer ? PlayerLogic::OtherPlayer_PlayerData.get() : Managers::Data().PlayerData();
  return player ? player->House : std::string(HouseController::kDefaultHouse);
}

}  // namespace

void HouseController::Awake() { Managers::Housing().HouseController = this; }

void HouseController::Start() {
  Init();
  BlockHouseFloor();
}

void HouseController::OnDestroy() {
  // The shared handle is cleared only if it still points here, so a controller that registered
  // itself later keeps its place.
  if (Managers::Housing().HouseController.Get() == this) Managers::Housing().HouseController.Reset();
}

bool HouseController::IsHouseName(const std::string& name) {
  return PoolManager::IsContentName(name) &&
         engine::Engine::Get().templates.Exists("Prefabs/" + std::string(kTemplateFolder) + name);
}

void HouseController::Init() {
  _curHouse = GetHouse(RecordHouse(OtherPlayer));
  if (House* house = _curHouse.Get()) house->Enable();
}

// The recursion goes one level at most. An unknown name logs and asks for kDefaultHouse; if that
// cannot be made either, the name check returns null instead of calling again. The unknown name is
// not cached, so the warning comes back on each request for it.
House* HouseController::GetHouse(const std::string& name) {
  for (const auto& h : _houseList)
    if (House* house = h.Get(); house && house->HouseName == name) return house;
  if (House* made = MakeHouse(name)) return made;
  if (name == kDefaultHouse) return nullptr;
  engine::Debug::LogWarning("HouseController: unknown house \"" + name + "\"; the default house shows");
  return GetHouse(kDefaultHouse);
}

House* HouseController::MakeHouse(const std::string& name) {
  if (!IsHouseName(name)) return nullptr;
  engine::GameObject* go = Managers::Resource().Instantiate(std::string(kTemplateFolder) + name, _playerHome.Get());
  if (!go) return nullptr;
  House* house = go->GetComponent<House>();
  if (!house) {
    // A template without a House component is destroyed at once, so no stray object stays under
    // the anchor.
    engine::Destroy(go);
    return nullptr;
  }
  // A new building stays inactive until Enable, so fetching a house never shows it. Init must set
  // the name, as the cache search in GetHouse compares HouseName.
  go->SetActive(false);
  house->Init(name);
  _houseList.emplace_back(house);
  return house;
}

void HouseController::BlockHouseFloor() {
  engine::GameObject* areaObject = engine::GameObject::FindGlobal(kBlockArea);
  FloorArea* area = areaObject ? areaObject->GetComponent<FloorArea>() : nullptr;
  if (!area || !area->HasAreaType()) return;
  _blockRows.clear();
  for (int layer : {1, 2}) {
    auto row = std::make_shared<Json_Client_PlacementFurniture>();
    row->Name = kBlockName;
    row->Layer = layer;
    row->X = kBlockCell.x;
    row->Y = kBlockCell.y;
    row->Key = Murkhollow::Housing::Converter::CellKey(kBlockCell);
    row->PlacedAreaNum = area->areaTypeNum();
    Furniture* furniture = Managers::Pool().GetFurniture(kBlockName);
    // A layer with no pooled furniture is skipped, so _blockRows can hold fewer than two rows.
    if (!furniture) continue;
    furniture->Init(row);
    furniture->SetPosition({row->X, row->Y});
    // Kept out of the area's furniture list, so that no list, delete mode or page ever takes it
    // for a placed furniture.
    furniture->gameObject()->SetActive(true);
    Managers::Grid().Occupied(kBlockCell, *row);
    _blockRows.push_back(row);
  }
}

void HouseController::PlayChangeHouseAnimation(const std::string& houseName, Box_Furniture* box) {
  // Choosing the house that already stands ends here, before any sound, box change, effect or
  // save.
  if (House* current = _curHouse.Get(); current && current->HouseName == houseName) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_HousingDeploy);
  if (box) {
    // The old box is unmarked before the new one is marked, so a box that is both ends up marked.
    if (Box_Furniture* previous = _selectedBox.Get()) previous->UsingHouseOnOff(false);
    box->UsingHouseOnOff(true);
    _selectedBox = box;
    if (CameraController* camera = Managers::Game().Camera.Get())
      camera->Focus(kChangeFocus, 0.3f, camera->CurrentOrthographicSize());
  }
  ChangeHouse(houseName);
  // Read after ChangeHouse, so the burst appears at the new building.
  if (House* house = _curHouse.Get())
    Managers::Effect().PlayEffect(house->transform().position().xy(), EffectType::StarBurst, 5, 1, 99);
  if (Json_Client_Player* player = Managers::Data().PlayerData()) {
    player->House = houseName;
    Managers::Data().Save(StorableDataType::Player, false);
  }
}

// There is no check for the same name: asking for the current house disables and enables it again,
// which replays its punch. The old house must be disabled before _curHouse is overwritten, or it
// would stay visible beside the new one.
void HouseController::ChangeHouse(const std::string& houseName) {
  if (House* current = _curHouse.Get()) current->Disable();
  _curHouse = GetHouse(houseName);
  if (House* house = _curHouse.Get()) house->Enable();
}

// Writes the name to the record without calling Save. Outside the Main scene no building changes;
// the record's name is used when a controller next runs Init.
void HouseController::ChangeHouseDemo(const std::string& houseName) {
  if (Json_Client_Player* player = Managers::Data().PlayerData()) player->House = houseName;
  if (Managers::Scene().CurrentSceneType == SceneType::Main) ChangeHouse(houseName);
}

// Only remembers the box, without marking it, so that the next change of house knows which one to
// unmark.
void HouseController::SelectedHouse(Box_Furniture* box) { _selectedBox = box; }

void HouseController::ShowHouse() {
  if (House* house = _curHouse.Get()) house->Show();
}

void HouseController::HideHouse() {
  if (House* house = _curHouse.Get()) house->Hide();
}
