/*
 * Shows one package set and dresses the popup in that package's pattern and colours. OnEnable runs
 * StartUp, which copies the selected set and then fills the name, effect line, boxes, preview and
 * look from that copy. Register builds the object tree and fills the pattern names that ApplyLook
 * later reads through the look table. Closing goes through OnHide, which may refuse, and then
 * Hide, which picks the ink transition or a plain close.
 */
#include "shop/sets/Popup_Shop_FurniturePackageSetLearnMore.h"

#include <optional>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/preview/PreviewFurnitureController.h"
#include "shop/sets/Box_Shop_FurnitureSetLearnMore.h"
#include "shop/sets/FurnitureSetAbilityPanel.h"
#include "shop/sets/FurnitureSetCounts.h"
#include "core/widgets/layout/PanelColorSetter.h"
#include "shop/sets/SetPopupParts.h"
#include "shop/sets/Popup_Shop_FurnitureSetLearnMore.h"

namespace {

// The look of one package. The pattern is a pointer to a member, so the table can be constant
// while the sprite name itself is read from the popup object.
struct PackageLook {
  int32_t index;
  std::string Popup_Shop_FurniturePackageSetLearnMore::*pattern;
  const char* outer;
  const char* inner;
};

using P = Popup_Shop_FurniturePackageSetLearnMore;
// Each index appears once, so at most one row applies. For 3003, for example, the background takes
// _pattern45, the outline #A68357 and the fill #EAF6E9.
constexpr PackageLook kLooks[] = {
    {3000, &P::_pattern38, "#A995E9", "#CCC1EC"}, {3001, &P::_pattern36, "#FDC553", "#E49E43"},
    {3002, &P::_pattern34, "#DD6848", "#EAF6E9"}, {3003, &P::_pattern45, "#A68357", "#EAF6E9"},
    {3004, &P::_pattern25, "#9E9FC3", "#FFFFFF"}, {3005, &P::_pattern49, "#AE9AE9", "#FFFFFF"},
    {3006, &P::_pattern50, "#F49292", "#FFDAD9"}, {3007, &P::_pattern57, "#B487D9", "#C08AC1"},
};
constexpr const char* kPlainOuter = "#9E9FC3";
constexpr const char* kPlainInner = "#FFFFFF";

// The packages that close through the ink transition, with its pattern.
std::optional<InkSprite> ClosingInk(int32_t index) {
  switch (index) {
    case 3000: return InkSprite::Pattern_38;
    case 3001: return InkSprite::Pattern_36;
    case 3002: return InkSprite::Pattern_34;
    case 3003: return InkSprite::Pattern_45;
    default: return std::nullopt;
  }
}

}  // namespace

void Popup_Shop_FurniturePackageSetLearnMore::OnEnable() {
  SystemPopup::OnEnable();
  StartUp();
}

void Popup_Shop_FurniturePackageSetLearnMore::StartUp() {
  // This is a copy, so a later change of the shared selection does not alter a popup that is
  // already open.
  _model = SelectedFurnitureSet();
  _client = DataFinder::Furniture().FindClientShopFurnitureSlotIdxBy(_model.Index);
  set_popups::ShowSetName(_setNameTMP, _model);
  if (_abilityPanel) {
    // Init comes before UpdateGUI, which is told only whether this is a package offer and not
    // which set to show. With false, the line follows the player's owned count.
    _abilityPanel->Init(_model);
    _abilityPanel->UpdateGUI(false);
  }

  set_popups::RebuildBoxes(_content, _model.Set_Kind, _boxList);

  // The preview of an earlier opening is removed first; otherwise two would stand under the same
  // parent.
  if (engine::GameObject* old = _previewFurniture.Get()) engine::Destroy(old);
  _previewFurniture = engine::Handle<engine::GameObject>(
      Managers::Resource().Instantiate(FurnitureSetPreviewPath(_model.Set_Kind), _previewParent));

  ApplyLook();
  // Runs after the boxes are rebuilt, so that their texts are in the container when the fonts are
  // set.
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

// The plain colours are the starting values and a matching row replaces them, so the frame is
// coloured at every opening. The background has no such default: without a match its sprite is
// left alone.
void Popup_Shop_FurniturePackageSetLearnMore::ApplyLook() {
  const char* outer = kPlainOuter;
  const char* inner = kPlainInner;
  for (const PackageLook& look : kLooks)
    if (look.index == _model.Index) {
      if (_background) _background->sprite = this->*look.pattern;
      outer = look.outer;
      inner = look.inner;
    }
  if (_panelColorSetter) {
    _panelColorSetter->SetOuterColor(outer);
    _panelColorSetter->SetInnerColor(inner);
  }
}

// Does nothing while there is no preview or it holds no controller; inactive children are searched
// too.
void Popup_Shop_FurniturePackageSetLearnMore::UpdatePreviewFurniture() {
  if (engine::GameObject* preview = _previewFurniture.Get())
    if (auto* controller = preview->GetComponentInChildren<PreviewFurnitureController>(true))
      controller->UpdatePreviewFurniture();
}

// The close button is bound to this method too, so it passes the same check as the back key. Hide
// itself does not ask.
void Popup_Shop_FurniturePackageSetLearnMore::OnHide() {
  if (set_popups::BackKeyMayClose()) Hide();
}

void Popup_Shop_FurniturePackageSetLearnMore::Hide() {
  // The ink transition leaves the popup open for a while, so a second call in that time must not
  // start another close.
  if (_isHide) return;
  _isHide = true;
  UIManager& ui = Managers::UI();
  ui.SendToOpenPopup("Shop", "ShowPanel");
  // The callback runs later and holds its own copy of the name, so it does not depend on this
  // object still being there.
  const std::string name = PopupName();
  if (const auto ink = ClosingInk(_model.Index))
    ui.PlayTransition(TransitionType::Ink, [name] { Managers::UI().HidePopup(name); }, *ink);
  else
    ui.HidePopup(name);
}

void Popup_Shop_FurniturePackageSetLearnMore::Register() {
  engine::ComponentRegistry::RegisterOperation("UpdatePreviewFurniture",
                                               &Popup_Shop_FurniturePackageSetLearnMore::UpdatePreviewFurniture);
  PopupFacility::RegisterFactory("Popup_Shop_FurniturePackageSetLearnMore", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Shop_FurniturePackageSetLearnMore", {1080, 1900});
    engine::GameObject* root = layout.root.get();
    engine::GameObject* c = layout.container;
    auto* popup = root->AddComponent<Popup_Shop_FurniturePackageSetLearnMore>();
    popup->_background = AddPanel(c, "Img_Background", {0, 0}, {1080, 1900})->AddComponent<engine::ui::Image>();
    // These names must be set before the popup is first enabled, since ApplyLook copies them into
    // the background sprite.
    popup->_pattern25 = "Shop_Pattern_25";
    popup->_pattern34 = "Shop_Pattern_34";
    popup->_pattern36 = "Shop_Pattern_36";
    popup->_pattern38 = "Shop_Pattern_38";
    popup->_pattern45 = "Shop_Pattern_45";
    popup->_pattern49 = "Shop_Pattern_49";
    popup->_pattern50 = "Shop_Pattern_50";
    popup->_pattern57 = "Shop_Pattern_57";
    engine::GameObject* frame = AddPanel(c, "Panel_Frame", {0, -200}, {1040, 1100});
    auto* colours = frame->AddComponent<PanelColorSetter>();
    colours->_panelOutline = frame->AddComponent<engine::ui::Image>();
    colours->_panelImage = AddPanel(frame, "Img_Fill", {0, 0}, {1000, 1060})->AddComponent<engine::ui::Image>();
    popup->_panelColorSetter = colours;
    popup->_setNameTMP = AddLabel(c, "Txt_SetName", {0, 880}, {1000, 90});
    popup->_previewParent = AddPanel(c, "PreviewParent", {0, 420}, {1000, 700});
    popup->_abilityPanel = FurnitureSetAbilityPanel::Make(c, "FurnitureSetAbilityPanel");
    popup->_abilityPanel->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0, -10};
    popup->_content = AddPanel(c, "Content", {0, -400}, {1000, 700});
    AddButton(c, "Btn_Close", {440, 900}, "Close", OnPopup(root, &Popup_Shop_FurniturePackageSetLearnMore::OnHide));
    // The root is a member of the local layout and not a local itself, so it has to be moved
    // explicitly.
    return std::move(layout.root);
  });
}
