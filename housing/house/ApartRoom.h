#pragma once
// One floor of the player's house ("Room_01" to "Room_04"): shown at its place or parked 1000 units
// up, its roof, its floor-tile map and its wallpaper. A wallpaper name from the record that is not a
// sprite of the furniture atlas shows the default wallpaper and logs. Only an activated (owned)
// room follows the floor in view (eApartFloorFocus).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/Tween.h"
#include "world/grid/GridTypes.h"

class FloorArea;

class ApartRoom : public engine::Component {
 public:
  static constexpr const char* kDefaultWallPaper = "Myhome_Wall_001";
  static constexpr float kParkHeight = 1000;

  engine::Handle<FloorArea> _myArea;
  engine::Handle<engine::SpriteRenderer> _roof;
  engine::Handle<engine::SpriteRenderer> _floor;
  std::vector<engine::Handle<engine::SpriteRenderer>> _wallPapers;
  std::vector<engine::Handle<engine::SpriteRenderer>> _prevWallPapers;
  std::vector<engine::Handle<engine::GameObject>> _circles;
  engine::Handle<engine::TilemapRenderer> _tilemapRenderer;

  template <class V>
  void Visit(V& v) {
    v("_myArea", _myArea);
    v("_roof", _roof);
    v("_floor", _floor);
    v("_wallPapers", _wallPapers);
    v("_prevWallPapers", _prevWallPapers);
    v("_circles", _circles);
    v("_tilemapRenderer", _tilemapRenderer);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init();
  void Focus();
  void Focused();
  void Unfocused();
  void Show();
  void Hide();
  void SetRoof(bool isFocus);
  void SetWallPaper(const std::string& wallPaperName);
  void Enable();
  void Disable();

  FloorArea* PlacementArea() const { return _myArea.Get(); }
  HousingLocation Location() const { return _housingLocation; }
  int RoomNumber() const { return static_cast<int>(_housingLocation); }
  bool IsActivated() const { return _isActivated; }
  const std::string& WallPaper() const { return _prevWallPaper; }
  // The sprite name a wallpaper name shows: itself when the furniture atlas has it, else the default.
  static std::string CheckedWallPaper(const std::string& wallPaperName);

 private:
  void SetSprites(const std::vector<engine::Handle<engine::SpriteRenderer>>& layer, const std::string& name);
  std::string* RecordWallPaper(bool otherPlayer) const;

  HousingLocation _housingLocation = HousingLocation::OutDoor;
  std::string _prevWallPaper;
  engine::tween::SequencePtr _paintSeq;
  engine::Vector3 _enablePos{};
  engine::Vector3 _disablePos{};
  bool _isActivated = false;
};
