/*
 * Fills and closes a small popup about a single piece of furniture. The factory in Register builds
 * the icon and labels and stores pointers to them; Init then looks up the piece, its set and the
 * player's own record by name and writes them out. The close button enters through OnHide, which
 * adds a sound and leaves the closing to Hide.
 */
#include "shop/delivery/Popup_DeliveryFurnitureDetail.h"

#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "data/model/Json_Model_Furniture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "state/records/Json_Client_Furniture.h"

void Popup_DeliveryFurnitureDetail::Init(const std::string& furnitureName) {
  const FurnitureDataHandler& furniture = DataFinder::Furniture();
  _furnitureData = furniture.FindServerFurnitureBy(furnitureName);
  // A piece that was not found asks for set kind -1. The result is held by value, so there is no
  // null to test: an empty CodeName is the sign of no set, and the set line is then left blank.
  _shopFurnitureSlotData = furniture.FindModelShopFurnitureSlotSetKindBy(_furnitureData ? _furnitureData->Set_Kind : -1);
  if (_furnitureIcon) _furnitureIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, furnitureName));
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(furnitureName));
  if (_setNameTMP)
    _setNameTMP->SetText(_shopFurnitureSlotData.CodeName.empty() ? "" : TranslateHandler::ReadText(_shopFurnitureSlotData.CodeName));
  const auto record = furniture.FindClientFurnitureBy(furnitureName, false);
  // A player without a record for this piece is shown as holding 0.
  if (_heldQtyTMP)
    _heldQtyTMP->SetText(TranslateHandler::ReadText("Message_Own") + " " + engine::text::FormatInt(record ? record->HeldQty : 0));
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_DeliveryFurnitureDetail::OnHide() {
  // Tested here as well as in Hide, so a second tap while the popup is closing plays no second
  // sound.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_DeliveryFurnitureDetail::Hide() {
  if (_isHide) return;
  // Set before the request to hide, so repeated calls, including those through ForcedHide, ask for
  // the removal only once.
  _isHide = true;
  Managers::UI().HidePopup("DeliveryFurnitureDetail");
}

void Popup_DeliveryFurnitureDetail::Register() {
  engine::ComponentRegistry::Register<Popup_DeliveryFurnitureDetail>("Popup_DeliveryFurnitureDetail");
  PopupFacility::RegisterFactory("Popup_DeliveryFurnitureDetail", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("DeliveryFurnitureDetail", {700, 700});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_DeliveryFurnitureDetail>();
    engine::GameObject* c = layout.container;
    engine::GameObject* icon = AddPanel(c, "Img_Icon", {0, 150}, {220, 220});
    popup->_furnitureIcon = icon->AddComponent<engine::ui::Image>();
    popup->_nameTMP = AddLabel(c, "Txt_Name", {0, -20}, {600, 70});
    popup->_setNameTMP = AddLabel(c, "Txt_SetName", {0, -100}, {600, 60});
    popup->_heldQtyTMP = AddLabel(c, "Txt_HeldQty", {0, -180}, {600, 60});
    AddButton(c, "Btn_Close", {290, 300}, "Close", OnPopup(root, &Popup_DeliveryFurnitureDetail::OnHide));
    return std::move(layout.root);
  });
}
