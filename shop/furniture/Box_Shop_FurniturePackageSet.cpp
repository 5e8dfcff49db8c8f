/*
 * Fills one package-set box from a slot row and answers its button. Build lays out the detached
 * object and wires the button to OnSelect, Init copies the row and shows its picture and name, and
 * OnSelect hands that row over through the shared ShopFurnitureSetPanel::SelectedFurnitureSet,
 * which is written before the popup is shown. Init dereferences the widgets that Build creates, so
 * Build comes first.
 */
#include "shop/furniture/Box_Shop_FurniturePackageSet.h"

#include <string>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/Sound.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shop/furniture/Box_Shop_FurnitureSet.h"
#include "shop/furniture/ShopFurnitureSetPanel.h"
#include "state/records/Json_Client_ShopFurnitureSlot.h"

void Box_Shop_FurniturePackageSet::Init(const Json_Model_ShopFurnitureSlot& slot) {
  _model = slot;
  _client = DataFinder::Furniture().FindClientShopFurnitureSlotIdxBy(slot.Index);
  _thumbnail->SetSprite(Managers::Resource().GetSprite(AtlasType::Thumbnail, slot.CodeName));
  _setNameTMP->SetText(TranslateHandler::ReadText(slot.CodeName));
  Managers::Font().SetupFont(*_setNameTMP);
}

// Slots 3000 to 3006 each have a pattern of their own; another index, such as 3007, falls back to
// Pattern_14, so a new slot still gets a transition.
InkSprite Box_Shop_FurniturePackageSet::PatternOf(int index) {
  switch (index) {
    case 3000: return InkSprite::Pattern_38;
    case 3001: return InkSprite::Pattern_36;
    case 3002: return InkSprite::Pattern_34;
    case 3003: return InkSprite::Pattern_45;
    case 3004: return InkSprite::Pattern_25;
    case 3005: return InkSprite::Pattern_49;
    case 3006: return InkSprite::Pattern_50;
    default: return InkSprite::Pattern_14;
  }
}

void Box_Shop_FurniturePackageSet::OnSelect() {
  // The click sounds before the tutorial check, so a tap that the tutorial refuses is still heard.
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (!Box_Shop_FurnitureSet::TutorialAllows(_model.CodeName)) return;
  // The callback runs later and holds a handle instead of this, because the box may be destroyed
  // in the meantime; it then ends without opening anything.
  engine::Handle<engine::GameObject> self(gameObject());
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [self] {
        if (!self || !Managers::Instance()) return;
        auto* box = self->GetComponent<Box_Shop_FurniturePackageSet>();
        if (!box) return;
        ShopFurnitureSetPanel::SelectedFurnitureSet = box->_model;
        Managers::UI().SendToOpenPopup("Shop", "HidePanel");
        Managers::UI().ShowPopup("Shop_FurniturePackageSetLearnMore");
      },
      PatternOf(_model.Index));
}

std::unique_ptr<engine::GameObject> Box_Shop_FurniturePackageSet::Build() {
  using namespace popup_layout;
  auto root = engine::GameObject::CreateDetached("Box_Shop_FurniturePackageSet");
  engine::GameObject* r = root.get();
  auto* box = r->AddComponent<Box_Shop_FurniturePackageSet>();
  box->_thumbnail = AddPanel(r, "Img_Thumbnail", {0, 40}, {320, 320})->AddComponent<engine::ui::Image>();
  box->_setNameTMP = AddLabel(r, "Txt_SetName", {0, -160}, {320, 60});
  engine::Handle<engine::GameObject> handle(r);
  AddButton(r, "EnterBtn", {0, -230}, "View", [handle] {
    if (handle)
      if (auto* b = handle->GetComponent<Box_Shop_FurniturePackageSet>()) b->OnSelect();
  });
  return root;
}
