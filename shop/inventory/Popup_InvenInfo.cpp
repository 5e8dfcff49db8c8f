/*
 * Shows one reward's icon, name, type line and description. Init turns a type and a name into four
 * text codes, a branch for each kind of reward, and hands them to Show, which stores them and
 * fills the widgets; fonts and alignment follow once the texts are set. Register supplies the
 * "Init" operation and the factory that builds the layout.
 */
#include "shop/inventory/Popup_InvenInfo.h"

#include <fmt/format.h>

#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/RewardIcon.h"
#include "data/DataFinder.h"
#include "data/handlers/EventDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/text/CaseFolding.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/text/Format.h"

void Popup_InvenInfo::Show(std::string icon, std::string name, std::string type, std::string content) {
  _iconName = std::move(icon);
  _nameCode = std::move(name);
  _typeCode = std::move(type);
  _contentCode = std::move(content);
  // The icon code names a sprite in the icon atlas, while the other three codes are looked up as
  // translated text.
  if (_itemImage) _itemImage->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _iconName));
  if (_itemNameTMP) _itemNameTMP->SetText(TranslateHandler::ReadText(_nameCode));
  if (_itemTypeTMP) _itemTypeTMP->SetText(TranslateHandler::ReadText(_typeCode));
  if (_itemContentTMP) _itemContentTMP->SetText(TranslateHandler::ReadText(_contentCode));
}

void Popup_InvenInfo::Init(const std::string& type, const std::string& name) {
  if (type == "Item") {
    const auto index = engine::text::ParseInt32(name);
    const auto row = index ? DataFinder::General().FindModelPlayerInventoryIdxBy(*index) : nullptr;
    // A name that is not a number, or an index without a row, leaves the popup as it was, fonts
    // included.
    if (!row) return;
    const std::string icon = rewards::InventoryIcon(row->CodeName);
    // Two items have text codes that differ from their code names. The icon still goes by the
    // row's own name: "Diamond" asks InventoryIcon for "Diamond", but reads its texts from "Dia"
    // and "Dia_Content".
    const std::string code = row->CodeName == "Diamond" ? "Dia" : row->CodeName == "FishCoin" ? "FurnitureCoin" : row->CodeName;
    // The type is padded to two digits to match the text codes, so type 3 reads "Type_03".
    Show(icon, code, fmt::format("Type_{0:02}", row->type), code + "_Content");
  } else if (type == "TokenEvent") {
    const std::string code = DataFinder::Event().FindModelTokenEventBy(name).EventCode;
    // The event code doubles as the icon name, and the texts hang off it with suffixes: a code "X"
    // reads "X_Currency" and "X_Currency_Content".
    Show(code, code + "_Currency", "Type_05", code + "_Currency_Content");
  } else if (type == "Friend") {
    const auto index = engine::text::ParseInt32(name);
    const std::string code = index ? DataFinder::Library().FindModelFriendBy(*index).CodeName : std::string();
    Show("ProfileImage_" + code, code, "Type_04", code + "_Content");
  } else if (type == "Randomgift") {
    Show("RandomGift", "RandomGift", "Type_02", "RandomGift_Content");
  } else if (type == "Profile" || type == "ProfileImage") {
    // Both spellings of the type lead to the same lookup, and the row's code serves as icon and
    // name alike.
    const std::string code = DataFinder::General().FindModelProfileImageBy(std::string_view(name)).CodeName;
    Show(code, code, "Type_05", code + "_Content");
  } else {
    // An unknown type changes nothing on the popup.
    return;
  }
  FontManager& fonts = Managers::Font();
  for (engine::ui::Text* text : {_itemNameTMP, _itemTypeTMP, _itemContentTMP})
    if (text) fonts.SetupFont(*text);
  // Japanese descriptions are centred, across and on the text's midline.
  if (_itemContentTMP && engine::text::ToLowerAscii(TranslateHandler::GetPlayerLanguageCode()) == "jp") {
    _itemContentTMP->horizontalAlignment = engine::ui::HorizontalAlignment::Center;
    _itemContentTMP->verticalAlignment = engine::ui::VerticalAlignment::Midline;
  }
}

void Popup_InvenInfo::Hide() {
  // Both the close button and OnHide lead here, so a popup already marked hidden must not run the
  // base closing again.
  if (_isHide) return;
  SystemPopup::Hide();
}

void Popup_InvenInfo::Register() {
  engine::ComponentRegistry::Register<Popup_InvenInfo>("Popup_InvenInfo");
  engine::ComponentRegistry::RegisterOperation<Popup_InvenInfo>("Init", &Popup_InvenInfo::InitPacked);
  // The factory only lays out the popup with a placeholder icon; the texts stay unset until Init
  // runs.
  PopupFacility::RegisterFactory("Popup_InvenInfo", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("InvenInfo", {800, 800});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_InvenInfo>();
    engine::GameObject* c = layout.container;
    popup->_itemImage = AddPanel(c, "Img_Item", {0, 200}, {200, 200})->AddComponent<engine::ui::Image>();
    popup->_itemImage->sprite = "Icon_Gift";
    popup->_itemNameTMP = AddLabel(c, "Txt_Name", {0, 40}, {700, 70});
    popup->_itemTypeTMP = AddLabel(c, "Txt_Type", {0, -30}, {700, 50});
    popup->_itemContentTMP = AddLabel(c, "Txt_Content", {0, -200}, {700, 220});
    AddButton(c, "Btn_Close", {340, 340}, "Close", OnPopup(root, &Popup_InvenInfo::Hide));
    return std::move(layout.root);
  });
}
