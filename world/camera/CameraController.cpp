#include "world/camera/CameraController.h"

#include "core/Managers.h"
#include "state/GameManager.h"

void CameraController::Awake() {
  Managers::Game().Camera = this;
  _originMapSize = {_mapSize.x, _mapSize.y};
  _originMapSizeCenter = {_mapSizeCenter.x, _mapSizeCenter.y};
}

void CameraController::ChangeMapWidth(float val) {
  _mapSize.x = _originMapSize.x + val;
  _mapSizeCenter.x = _originMapSizeCenter.x - val;
}

void CameraController::ChangeMapHeigh(float val) {
  _mapSize.y = _originMapSize.y + val;
  _mapSizeCenter.y = _originMapSizeCenter.y - val;
}
