/*
 * Leads the player first to the shop button and then to the housing button, using the tutorial
 * keys to say which of them is open. PointAtHousing expects to follow PointAtShop: it clears the
 * guide and takes back the Shop key that the first call set.
 */
#include "missions/steps/ShopHousingLesson.h"

#include "core/Managers.h"
#include "core/hud/buttons/UI_MainHousing.h"
#include "core/hud/buttons/UI_Shop.h"
#include "missions/TutorialManager.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

using namespace tutorial_blocks;

namespace shop_housing_lesson {

void PointAtShop(UI_Shop* shopBtn) {
  TutorialManager& tutorial = Managers::Tutorial();
  // The key goes in before Enable is called below, as the button's showing depends on it.
  tutorial.AddKey(TutorialKey::Shop);
  tutorial.AddKey(TutorialKey::ShopFurnitureSet);
  PointAt(shopBtn ? shopBtn->gameObject() : nullptr);
  GuideTextAt(105, 180, -50);
  if (shopBtn) shopBtn->Enable();
}

void PointAtHousing(UI_MainHousing* housingBtn) {
  // The shop's guide is cleared first; clearing after PointAt would take away the new one.
  ClearGuides();
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.AddKey(TutorialKey::Housing);
  // Only the Shop key is taken out; ShopFurnitureSet, added by PointAtShop, stays in.
  tutorial.DeleteKey(TutorialKey::Shop);
  PointAt(housingBtn ? housingBtn->gameObject() : nullptr);
  GuideTextAt(109, 180, -50);
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->CameraNotFollow();
  if (housingBtn) housingBtn->Enable();
}

}  // namespace shop_housing_lesson
