/*
 * Fills a costume cell with its data and icon, switches the selection arrow, and registers the
 * component under its name.
 */
#include "shop/packages/Box_Shop_SpecialPackage_Customize.h"

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "world/characters/CostumeType.h"

// The data is kept even when no icon is bound, since CustomizeName reads it. The arrow is left as
// it was, so reusing a selected cell also takes a Deselected call.
void Box_Shop_SpecialPackage_Customize::Init(const Json_Model_Customize& data) {
  _data = data;
  if (engine::ui::Image* icon = _icon.Get())
    icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, CostumeIconName(data.Category, data.Attachment)));
}

void Box_Shop_SpecialPackage_Customize::Selected() {
  if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(true);
}

void Box_Shop_SpecialPackage_Customize::Deselected() {
  if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(false);
}

void Box_Shop_SpecialPackage_Customize::Register() {
  engine::ComponentRegistry::Register<Box_Shop_SpecialPackage_Customize>("Box_Shop_SpecialPackage_Customize");
}
