/*
 * Ties widget classes and their methods to the string names by which scenes refer to them. Each
 * class is registered first and its operations follow, every one pairing a name with a member
 * function. The two physics layers are named in the same call, so one run of this function sets up
 * both kinds of name.
 */
#include "core/widgets/ScreenWidgetTypes.h"

#include "core/widgets/UI_DessertCafe.h"
#include "core/widgets/UI_Navigator.h"
#include "core/widgets/UI_SpotLight.h"
#include "core/widgets/UI_Weater.h"
#include "core/widgets/UI_WallPaperCursor.h"
#include "engine/camera/LayerMask.h"
#include "engine/core/ComponentRegistry.h"

namespace {

// The food market's ground (the housing button asks whether the camera is over it) and the walls
// a wallpaper can be painted on.
constexpr int kFoodMarketLayer = 8;
// This number and the one above must match the layers the scene objects are placed on, since only
// the names are set here.
constexpr int kWallPaperMaskLayer = 12;

}  // namespace

void RegisterScreenWidgetTypes() {
  using engine::ComponentRegistry;
  engine::LayerMask::SetLayerName(kFoodMarketLayer, "FoodMarket");
  // The name comes from the cursor's own constant, so the widget and the layer table cannot drift
  // apart.
  engine::LayerMask::SetLayerName(kWallPaperMaskLayer, UI_WallPaperCursor::kMaskLayer);

  ComponentRegistry::Register<UI_Navigator>("UI_Navigator");
  // The string is the lookup key: renaming the method is harmless, while changing the string
  // breaks whatever refers to it.
  ComponentRegistry::RegisterOperation<UI_Navigator>("Navigate_FoodMarket", &UI_Navigator::Navigate_FoodMarket);
  ComponentRegistry::RegisterOperation<UI_Navigator>("Navigate_Housing", &UI_Navigator::Navigate_Housing);
  ComponentRegistry::RegisterOperation<UI_Navigator>("Navigate_Resident", &UI_Navigator::Navigate_Resident);

  ComponentRegistry::Register<UI_DessertCafe>("UI_DessertCafe");
  ComponentRegistry::RegisterOperation<UI_DessertCafe>("EnableButton", &UI_DessertCafe::EnableButton);
  ComponentRegistry::RegisterOperation<UI_DessertCafe>("DisableButton", &UI_DessertCafe::DisableButton);
  ComponentRegistry::RegisterOperation<UI_DessertCafe>("Enter", &UI_DessertCafe::Enter);
  ComponentRegistry::RegisterOperation<UI_DessertCafe>("ShowDessertCafePopup", &UI_DessertCafe::ShowDessertCafePopup);

  ComponentRegistry::Register<UI_WallPaperCursor>("UI_WallPaperCursor");
  ComponentRegistry::RegisterOperation<UI_WallPaperCursor>("SetCursor", &UI_WallPaperCursor::SetCursor);
  // Here alone the operation name differs from the method's: "SetWallPaper" runs
  // SetWallPaperByName.
  ComponentRegistry::RegisterOperation<UI_WallPaperCursor>("SetWallPaper", &UI_WallPaperCursor::SetWallPaperByName);
  ComponentRegistry::RegisterOperation<UI_WallPaperCursor>("ChangeWallPaper", &UI_WallPaperCursor::ChangeWallPaper);
  ComponentRegistry::RegisterOperation<UI_WallPaperCursor>("Disable", &UI_WallPaperCursor::Disable);

  ComponentRegistry::Register<UI_SpotLight>("UI_SpotLight");
  ComponentRegistry::RegisterOperation<UI_SpotLight>("HideSpotLight", &UI_SpotLight::HideSpotLight);

  ComponentRegistry::Register<UI_Weater>("UI_Weater");
  ComponentRegistry::RegisterOperation<UI_Weater>("WeatherChange", &UI_Weater::WeatherChange);
}
