/*
 * Runs the tap punch and passes the furniture to the housing manager for selection.
 */
#include "housing/furniture/Furniture_Basic.h"

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "housing/HousingManager.h"

void Furniture_Basic::PunchAndSelect(bool playSFX) {
  // The callback may run after this furniture is gone, so it captures a handle and tests it
  // instead of using a bare this.
  engine::Handle<Furniture> self(this);
  SelectedTween(
      [self] {
        if (self) Managers::Housing().SelectFurniture(self.Get(), true);
      },
      playSFX);
}

void Furniture_Basic::Selected() {
  if (Managers::Scene().IsActiveScene(SceneType::OtherPlayer)) return;
  PunchAndSelect();
}
