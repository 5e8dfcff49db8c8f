#include "core/widgets/ScreenWidgetTypes.h"

#include "core/widgets/UI_DessertCafe.h"
#include "core/widgets/UI_Navigator.h"
#include "engine/camera/LayerMask.h"
#include "engine/core/ComponentRegistry.h"

namespace {

// The food market's ground: the housing button asks whether the camera is over it.
constexpr int kFoodMarketLayer = 8;

}  // namespace

void RegisterScreenWidgetTypes() {
  using engine::ComponentRegistry;
  engine::LayerMask::SetLayerName(kFoodMarketLayer, "FoodMarket");

  ComponentRegistry::Register<UI_Navigator>("UI_Navigator");
  ComponentRegistry::RegisterOperation<UI_Navigator>("Navigate_FoodMarket", &UI_Navigator::Navigate_FoodMarket);
  ComponentRegistry::RegisterOperation<UI_Navigator>("Navigate_Housing", &UI_Navigator::Navigate_Housing);
  ComponentRegistry::RegisterOperation<UI_Navigator>("Navigate_Resident", &UI_Navigator::Navigate_Resident);

  ComponentRegistry::Register<UI_DessertCafe>("UI_DessertCafe");
  ComponentRegistry::RegisterOperation<UI_DessertCafe>("EnableButton", &UI_DessertCafe::EnableButton);
  ComponentRegistry::RegisterOperation<UI_DessertCafe>("DisableButton", &UI_DessertCafe::DisableButton);
  ComponentRegistry::RegisterOperation<UI_DessertCafe>("Enter", &UI_DessertCafe::Enter);
  ComponentRegistry::RegisterOperation<UI_DessertCafe>("ShowDessertCafePopup", &UI_DessertCafe::ShowDessertCafePopup);
}
