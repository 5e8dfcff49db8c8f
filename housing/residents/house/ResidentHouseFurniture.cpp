/*
 * Takes one house piece from set-up to placing. Init reads its rows and model, then shows it
 * opaque or translucent. A tap opens the confirm popup for the box joined by ConnectBox, while
 * Place uses up a copy, marks the row clear and turns the piece opaque. Once the row is clear,
 * both taps and TryPlace are refused.
 */
#include "housing/residents/house/ResidentHouseFurniture.h"

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "housing/ResidentManager.h"
#include "housing/residents/house/Box_ResidentHouse.h"
#include "housing/residents/house/Popup_ResidentFurniturePlaceConfirm.h"
#include "missions/TutorialManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_ResidentHouseFurniture.h"
#include "data/model/Json_Model_Furniture.h"
#include "world/grid/GridManager.h"
#include "world/grid/ResidentHouseWalkableSlotFinder.h"

namespace {

void SetCollider(engine::GameObject* go, bool on) {
  for (engine::Collider2D* collider : go->GetComponents<engine::Collider2D>()) collider->SetEnabled(on);
}

}  // namespace

bool ResidentHouseFurniture::InVisitedHouse() {
  return Managers::Scene().CurrentSceneType == SceneType::OtherResidentHouse;
}

// A missing row counts as not placed, so such a piece stays translucent unless it is a landmark.
bool ResidentHouseFurniture::IsClear() const { return _residentFurnitureData && _residentFurnitureData->IsClear; }

const std::string& ResidentHouseFurniture::CodeName() const { return _codeName; }

int ResidentHouseFurniture::HeldQty() const { return _clientData ? _clientData->HeldQty : 0; }

// The order matters: _OtherPlayer picks which rows SetData reads, SetData fills the _codeName used
// by the model lookup and the walkable step, and CheckCondition needs both the row and ModelData.
void ResidentHouseFurniture::Init() {
  if (InVisitedHouse()) {
    _OtherPlayer = true;
    SetCollider(gameObject(), false);
  }
  SetData();
  ModelData = DataFinder::Furniture().FindServerFurnitureBy(_codeName);
  InitRenderers();
  InitObstacle();
  InitWalkablePosition();
  CheckCondition();
}

void ResidentHouseFurniture::SetData() {
  Index = static_cast<int>(gameObject()->GetSiblingIndex());
  _codeName = gameObject()->name();
  // Cuts the name from the suffix on, so "Chair(Clone)" is looked up as "Chair".
  if (const auto clone = _codeName.find("(Clone)"); clone != std::string::npos) _codeName.erase(clone);
  const std::string house = Managers::Resident().SelectedResidentName + "_House";
  const ResidentDataHandler& residents = DataFinder::Resident();
  _clientData = DataFinder::Furniture().FindClientFurnitureBy(_codeName, false);
  _residentFurnitureData = _OtherPlayer ? residents.FindOtherResidentHouseFurnitureBy(house, Index)
                                        : residents.FindResidentHouseFurnitureBy(house, Index);
}

void ResidentHouseFurniture::InitWalkablePosition() {
  auto* finder = dynamic_cast<ResidentHouseWalkableSlotFinder*>(Managers::Grid().WalkableSlotFinder.Get());
  if (!finder) return;
  const engine::Vector3 at = transform().position();
  // The last argument is true for a mirrored piece, one with a negative x scale.
  finder->RemoveWalkablePosition(_codeName, {at.x, at.y}, transform().localScale().x < 0);
}

void ResidentHouseFurniture::CheckCondition() {
  // Without ModelData a piece is not a landmark, and its row alone decides.
  IsLandmark = ModelData && ModelData->Category == 1;
  if (IsLandmark || IsClear())
    SetOpacityHousingObject();
  else
    SetTranslucentHousingObject();
}

void ResidentHouseFurniture::InitObstacle() {
  if (ModelData && ModelData->Obstacle != "none") InitObstacleAs(ModelData->Obstacle);
}

// Reached from CheckCondition at set-up and from Place, so a piece loaded as placed and one placed
// now end up alike: colliders off, seats registered.
void ResidentHouseFurniture::SetOpacityHousingObject() {
  Furniture::SetOpacityHousingObject();
  SetCollider(gameObject(), false);
  RegisterSeatGroup();
}

// Expects a held copy and a piece not yet clear; TryPlace tests both, this method does not.
void ResidentHouseFurniture::Place() {
  if (_clientData) _clientData->HeldQty -= 1;
  Managers::Data().Save(StorableDataType::Furniture, false);
  if (_residentFurnitureData) _residentFurnitureData->IsClear = true;
  Managers::Data().Save(StorableDataType::ResidentHouseFurniture, false);
  SetOpacityHousingObject();
  SpawnTween([] {});
}

void ResidentHouseFurniture::TryPlace() {
  if (_OtherPlayer || InVisitedHouse() || IsClear() || HeldQty() <= 0) return;
  Place();
}

void ResidentHouseFurniture::Selected() {
  if (_OtherPlayer || InVisitedHouse() || IsClear()) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const TutorialManager& tutorial = Managers::Tutorial();
  // During the tutorial the tap goes on only if TutorialKey::None is among the touch keys; the
  // button sound has played by then.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  if (HeldQty() <= 0) {
    Managers::UI().ShowPopupWith("AskOpinion", std::string("SetNoFurniture"));
    return;
  }
  // The callback takes a handle because the box may be gone when it runs; the confirm popup then
  // gets no Init.
  engine::Handle<Box_ResidentHouse> box = _myBox;
  Managers::UI().ShowPopupThen<Popup_ResidentFurniturePlaceConfirm>(
      "ResidentFurniturePlaceConfirm", [box](Popup_ResidentFurniturePlaceConfirm& confirm) {
        if (Box_ResidentHouse* b = box.Get()) confirm.Init(b);
      });
}

void ResidentHouseFurniture::LandingEffect() {
  const engine::Vector3 at = transform().position();
  Managers::Effect().PlayEffect({at.x, at.y}, EffectType::StarBurst);
}
