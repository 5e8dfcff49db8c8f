/*
 * Shows the icon, name and type line of a reward that is looked up by code. Init picks the lookup
 * by type, collects an icon name and a text code, and then fills the widgets; the type line is
 * written even when the lookup yields nothing. The codes are kept in members, so the accessors
 * report what was last asked for.
 */
#include "shop/inventory/Popup_ItemInfo.h"

#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/GuestDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "world/characters/CostumeType.h"

void Popup_ItemInfo::Init(const std::string& type, const std::string& code) {
  _typeCode = type;
  // Codes of an earlier call must go first, since the check further down takes two empty codes to
  // mean that nothing was found.
  _nameCode.clear();
  _iconName.clear();
  // Undoes the enlargement a random gift leaves on the image, which would otherwise carry over to
  // the next item shown in this popup.
  if (_itemImage) _itemImage->transform().SetLocalScale({1, 1, 1});
  if (type == "Button_Furniture") {
    const auto row = DataFinder::Furniture().FindServerFurnitureBy(code);
    _iconName = _nameCode = row ? row->CodeName : std::string();
  } else if (type == "Button_Custom") {
    const auto row = DataFinder::Customize().FindServerCustomizeBy(code);
    if (row) {
      // A costume's icon name is its category's name followed directly by the attachment, while
      // its text code is the row's CodeName.
      _iconName = std::string(CostumeTypeName(static_cast<CostumeType>(row->Category))) + row->Attachment;
      _nameCode = row->CodeName;
    }
  } else if (type == "RandomGift") {
    _iconName = "RandomGift";
    // The gift has no row to look up: its name comes from the text "Type_02", and the type line
    // reads the text "RandomGift".
    _nameCode = "Type_02";
    if (_itemImage) _itemImage->transform().SetLocalScale({kRandomGiftScale, kRandomGiftScale, 1});
  } else if (type == "Celeb") {
    _iconName = _nameCode = DataFinder::Guest().FindModelCelebBy(code).CodeName;
  } else if (type == "Profile" || type == "ProfileImage") {
    _iconName = _nameCode = DataFinder::General().FindModelProfileImageBy(std::string_view(code)).CodeName;
    // Replaces the caller's type, so "Profile" and "ProfileImage" show the same type line.
    _typeCode = "Type_06";
  }
  if (_itemTypeTMP) _itemTypeTMP->SetText(TranslateHandler::ReadText(_typeCode));
  // An unknown type or a missing furniture or costume row ends here: the type line is already new,
  // while icon, name and fonts are left alone.
  if (_iconName.empty() && _nameCode.empty()) return;
  if (_itemImage) _itemImage->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _iconName));
  if (_itemNameTMP) _itemNameTMP->SetText(TranslateHandler::ReadText(_nameCode));
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_ItemInfo::Hide() {
  // The close button and OnHide share this path, and the check keeps the base from closing a popup
  // already marked hidden.
  if (_isHide) return;
  SystemPopup::Hide();
}

void Popup_ItemInfo::Register() {
  engine::ComponentRegistry::Register<Popup_ItemInfo>("Popup_ItemInfo");
  engine::ComponentRegistry::RegisterOperation<Popup_ItemInfo>("Init", &Popup_ItemInfo::InitPacked);
  PopupFacility::RegisterFactory("Popup_ItemInfo", [] {
    using namespace popup_layout;
    // Built with a stock icon and blank labels; Init has to run before the popup says anything
    // about an item.
    PopupLayout layout = MakePopup("ItemInfo", {800, 700});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_ItemInfo>();
    engine::GameObject* c = layout.container;
    popup->_itemImage = AddPanel(c, "Img_Item", {0, 140}, {200, 200})->AddComponent<engine::ui::Image>();
    popup->_itemImage->sprite = "Icon_Gift";
    popup->_itemNameTMP = AddLabel(c, "Txt_Name", {0, -40}, {700, 70});
    popup->_itemTypeTMP = AddLabel(c, "Txt_Type", {0, -120}, {700, 50});
    AddButton(c, "Btn_Close", {340, 290}, "Close", OnPopup(root, &Popup_ItemInfo::Hide));
    return std::move(layout.root);
  });
}
