/*
 * Shows or parks a floor according to the floor in view and keeps its wallpaper in step with the
 * player record. Awake takes the room number from the object's name, fixes both positions and
 * subscribes Focused to the floor event; Start applies the recorded wallpaper. Enable and Disable
 * set the flag that Focused and Unfocused obey. SetWallPaper swaps the sprites, replays the circle
 * animation, then writes the record and saves.
 */
#include "housing/house/ApartRoom.h"

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "housing/HousingManager.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/camera/CameraController.h"
#include "world/grid/FloorArea.h"

namespace {

constexpr float kHousingFocusRise = 7;
constexpr float kHousingFocusSize = 22;
constexpr float kFocusRise = 11.15f;
constexpr float kFocusSize = 16;
constexpr float kFocusSeconds = 0.15f;
constexpr float kCircleScale = 40;
constexpr float kPaintSeconds = 0.5f;

// The cast relies on the enum numbering the rooms 1 to 4 in this order: "Room_03" is at index 2
// and gives 3. Other names give OutDoor.
HousingLocation ParseRoom(const std::string& name) {
  static constexpr const char* kRooms[] = {"Room_01", "Room_02", "Room_03", "Room_04"};
  for (int i = 0; i < 4; ++i)
    if (name == kRooms[i]) return static_cast<HousingLocation>(i + 1);
  return HousingLocation::OutDoor;
}

int OwnedFloors() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player ? player->FloorsOwnedCount : 1;
}

}  // namespace

void ApartRoom::Awake() {
  _housingLocation = ParseRoom(gameObject()->name());
  _enablePos = transform().position();
  // Both positions are fixed once, so repeated Hide and Show calls cannot make the room drift.
  _disablePos = _enablePos + engine::Vector3{0, kParkHeight, 0};
  Managers::Observer().eApartFloorFocus.Add(this, &ApartRoom::Focused);
}

void ApartRoom::Start() { Init(); }

void ApartRoom::OnDestroy() {
  // Pairs with the Add in Awake, so the event does not reach a destroyed room.
  Managers::Observer().eApartFloorFocus.Remove(this, &ApartRoom::Focused);
  if (_paintSeq) _paintSeq->Kill();
}

// Returns a pointer into the record itself, which lets SetWallPaper write through it. Null without
// player data or when the object is not one of the four rooms.
std::string* ApartRoom::RecordWallPaper(bool otherPlayer) const {
  Json_Client_Player* player = otherPlayer ? PlayerLogic::OtherPlayer_PlayerData.get() : Managers::Data().PlayerData();
  if (!player) return nullptr;
  switch (_housingLocation) {
    case HousingLocation::Room_01: return &player->RoomWallPaper_01;
    case HousingLocation::Room_02: return &player->RoomWallPaper_02;
    case HousingLocation::Room_03: return &player->RoomWallPaper_03;
    case HousingLocation::Room_04: return &player->RoomWallPaper_04;
    default: return nullptr;
  }
}

std::string ApartRoom::CheckedWallPaper(const std::string& wallPaperName) {
  if (Managers::Resource().GetSprite(AtlasType::Furniture, wallPaperName)) return wallPaperName;
  engine::Debug::LogWarning("ApartRoom: unknown wallpaper \"" + wallPaperName + "\"; the default wallpaper shows");
  return kDefaultWallPaper;
}

void ApartRoom::SetSprites(const std::vector<engine::Handle<engine::SpriteRenderer>>& layer, const std::string& name) {
  auto sprite = Managers::Resource().GetSprite(AtlasType::Furniture, name);
  for (const auto& h : layer)
    if (engine::SpriteRenderer* renderer = h.Get()) renderer->sprite = sprite;
}

void ApartRoom::Init() {
  // In another player's house the name comes from that player's record; SetWallPaper uses only the
  // own record.
  const std::string* recorded = RecordWallPaper(Managers::Scene().CurrentSceneType == SceneType::OtherPlayerHouse);
  if (!recorded) return;
  const std::string name = CheckedWallPaper(*recorded);
  SetSprites(_wallPapers, name);
  SetSprites(_prevWallPapers, name);
  _prevWallPaper = name;
}

void ApartRoom::Focus() {
  Show();
  CameraController* camera = Managers::Game().Camera.Get();
  if (!camera) return;
  const bool housing = Managers::Housing().IsHousing;
  // Aims from _enablePos, so the target is the room's shown place: 7 up at size 22 while housing,
  // else 11.15 up at size 16.
  const engine::Vector3 at = _enablePos + engine::Vector3{0, housing ? kHousingFocusRise : kFocusRise, 0};
  camera->Focus(at, kFocusSeconds, housing ? kHousingFocusSize : kFocusSize);
}

void ApartRoom::Focused() {
  if (!_isActivated) return;
  const int inView = static_cast<int>(Managers::Housing().CurHousingLocation);
  FloorArea* area = _myArea.Get();
  // With floor 2 in view, room 3 is parked, room 1 is shown without its grid, and room 2 gets the
  // grid.
  if (RoomNumber() > inView) {
    Hide();
    if (area) area->DisableGrid();
  } else if (RoomNumber() < inView) {
    Show();
    SetRoof(true);
    if (area) area->DisableGrid();
  } else {
    SetRoof(true);
    if (area) area->EnableGrid();
  }
}

void ApartRoom::Unfocused() {
  if (!_isActivated) return;
  Show();
  SetRoof(false);
}

void ApartRoom::SetRoof(bool isFocus) {
  engine::SpriteRenderer* roof = _roof.Get();
  if (!roof) return;
  // In focus each numbered room has its roof; otherwise only the top owned floor does, so with 3
  // floors owned just Room_03 shows one.
  const bool shown = isFocus ? _housingLocation != HousingLocation::OutDoor : RoomNumber() == OwnedFloors();
  roof->gameObject()->SetActive(shown);
}

void ApartRoom::Show() {
  if (engine::TilemapRenderer* tiles = _tilemapRenderer.Get()) tiles->SetEnabled(true);
  transform().SetPosition(_enablePos);
}

void ApartRoom::Hide() {
  if (engine::TilemapRenderer* tiles = _tilemapRenderer.Get()) tiles->SetEnabled(false);
  transform().SetPosition(_disablePos);
}

void ApartRoom::Enable() {
  _isActivated = true;
  Show();
}

void ApartRoom::Disable() {
  _isActivated = false;
  Hide();
}

void ApartRoom::SetWallPaper(const std::string& wallPaperName) {
  // Only the room in view is repainted; rooms on other floors ignore the call.
  if (_housingLocation != Managers::Housing().CurHousingLocation) return;
  std::string* recorded = RecordWallPaper(false);
  if (!recorded) return;
  const std::string name = CheckedWallPaper(wallPaperName);
  SetSprites(_wallPapers, name);
  // The back layer takes the old name, so this has to come before _prevWallPaper is overwritten.
  SetSprites(_prevWallPapers, _prevWallPaper);
  _prevWallPaper = name;
  // Built on the first paint from the circles present then, and kept for replay because auto-kill
  // is off.
  if (!_paintSeq) {
    _paintSeq = engine::tween::MakeSequence();
    for (const auto& h : _circles)
      if (engine::GameObject* circle = h.Get())
        _paintSeq->Join(engine::tween::Scale(circle->transform(), kCircleScale, kPaintSeconds));
    _paintSeq->SetAutoKill(false);
  }
  // Circles left at scale 40 by an earlier paint go back to zero, so the growth starts from
  // nothing again.
  for (const auto& h : _circles)
    if (engine::GameObject* circle = h.Get()) circle->transform().SetLocalScale({0, 0, 0});
  _paintSeq->Restart();
  *recorded = name;
  Managers::Data().Save(StorableDataType::Player, false);
}
