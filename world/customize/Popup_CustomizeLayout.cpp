// The code-built layout of the customisation popup.
#include <string>

#include "core/popups/PopupLayout.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "world/customize/Box_Customize.h"
#include "world/customize/Box_CustomizeSlot.h"
#include "world/customize/CustomizeCategory.h"
#include "world/customize/CustomizeLayout.h"
#include "world/customize/Popup_Customize.h"


// The factory is only stored here and runs when a popup is built, so the pointers it fills in
// belong to that one instance. Open and the handlers rely on these fields and on the order in
// which the lists are filled.
void Popup_Customize::Register() {
  engine::ComponentRegistry::Register<Popup_Customize>("Popup_Customize");
  PopupFacility::RegisterFactory("Popup_Customize", [] {
    using namespace popup_layout;
    using customize_layout::AddNameField;
    using customize_layout::AddPortrait;
    PopupLayout layout = MakePopup("Customize", {1000, 1800});
    engine::GameObject* root = layout.root.get();
    engine::GameObject* c = layout.container;
    auto* popup = root->AddComponent<Popup_Customize>();
    popup->_playerUISpine = AddPortrait(c, "Portrait_Player", "Player", {-200, 550});
    popup->_partnerUISpine = AddPortrait(c, "Portrait_Partner", "Partner", {200, 550});
    popup->_playerPanel = AddPanel(c, "Panel_Player", {0, 250}, {500, 100});
    popup->_inputField_Player = AddNameField(popup->_playerPanel, "InputField_Player", {0, 0});
    popup->_partnerPanel = AddPanel(c, "Panel_Partner", {0, 250}, {500, 100});
    popup->_inputField_Partner = AddNameField(popup->_partnerPanel, "InputField_Partner", {0, 0});
    popup->_partnerPanel->SetActive(false);
    // The handlers hold the root by handle, not by pointer, and look the popup up again, so a late
    // event after the root is destroyed does nothing.
    for (engine::ui::InputField* field : {popup->_inputField_Player, popup->_inputField_Partner})
      field->onEndEdit.Add(field, [owner = engine::Handle<engine::GameObject>(root)](const std::string&) {
        if (owner)
          if (auto* p = owner->GetComponent<Popup_Customize>()) p->CheckedNameToThai();
      });

    engine::GameObject* tabs = AddPanel(c, "Categories", {0, 150}, {960, 100});
    // Each name is the text SelectCategory compares with CostumeTypeName and also the key in
    // _categoryDic, so it is an identifier and can't be reworded freely.
    const char* names[] = {"Hair", "SkinColor", "Cloth", "Pants", "Dress", "Hat"};
    for (int i = 0; i < 6; ++i) {
      const std::string name = names[i];
      // Tabs stand 160 apart around the centre: index 0 at -400 and index 5 at 400, which leaves
      // 10 between tabs that are 150 wide.
      engine::GameObject* go = AddPanel(tabs, "Tab_" + name, {-400.0f + 160.0f * static_cast<float>(i), 0}, {150, 90});
      engine::GameObject* notice = AddPanel(go, "Notice", {60, 35}, {30, 30});
      notice->SetActive(false);
      go->AddComponent<engine::ui::Image>()->sprite = CustomizeCategory::kOffSprite;
      auto* tab = go->AddComponent<CustomizeCategory>();
      tab->_notice = notice;
      tab->_categoryNum = i;
      auto* button = go->AddComponent<engine::ui::Button>();
      button->onClick.Add(button, [owner = engine::Handle<engine::GameObject>(root), name] {
        if (owner)
          if (auto* p = owner->GetComponent<Popup_Customize>()) p->SelectCategory(name);
      });
      popup->_categoryDic[name] = tab;
    }

    engine::GameObject* view = AddPanel(c, "BoxView", {0, -250}, {960, 600});
    popup->_boxView = view->AddComponent<engine::ui::ScrollRect>();
    popup->_boxContent = AddPanel(view, "Content", {0, 0}, {960, 600});
    popup->_boxView->content = popup->_boxContent->GetComponent<engine::ui::RectTransform>();

    engine::GameObject* slots = AddPanel(c, "Slots", {0, 50}, {960, 120});
    // The order here is the order in which InitCustomizeSlot fills the cells, counted from 0.
    for (int i = 0; i < kPresetCells; ++i)
      popup->_boxCustomizeSlotList.push_back(Box_CustomizeSlot::Make(slots, "Slot_" + std::to_string(i), root));
    customize_layout::ArrangeCells(slots, 150, kPresetCells);

    // Indexed by _selectCharacter, so the player's sprite has to come first.
    popup->_Sprite_selectChar = {"SelectChar_Player", "SelectChar_Partner"};
    engine::ui::Button* select = AddButton(c, "Btn_SelectChar", {380, 250}, "Customize_SelectChar",
                                           OnPopup(root, &Popup_Customize::SelectCharacter));
    // The image is the button's own, so swapping its sprite changes the button itself.
    popup->_Btn_selectChar = select->gameObject()->GetComponent<engine::ui::Image>();
    AddButton(c, "Btn_Random", {-380, -650}, "Customize_Random", OnPopup(root, &Popup_Customize::RandomPreset));
    engine::ui::Button* ad = AddButton(c, "Btn_AD", {-120, -650}, "Customize_AD", OnPopup(root, &Popup_Customize::ViewAD));
    popup->_btnAD = ad->gameObject();
    popup->_adIcon = AddPanel(popup->_btnAD, "Icon_AD", {-90, 0}, {50, 50});
    // Shares the position of Btn_AD; SetAD shows one and hides the other. The empty handler means
    // a press does nothing.
    popup->_btnSold = AddButton(c, "Btn_Sold", {-120, -650}, "Customize_Sold", [] {})->gameObject();
    AddButton(c, "Btn_Shop", {140, -650}, "Customize_Shop", OnPopup(root, &Popup_Customize::MoveShop));
    AddButton(c, "Btn_Close", {380, -650}, "Close", OnPopup(root, &Popup_Customize::OnHide));
    popup->_dustEffect = AddPanel(c, "DustEffect", {0, 550}, {10, 10})->AddComponent<engine::ParticleSystem>();
    // A member is not moved out implicitly on return, so the move is spelled out. The root object
    // itself stays where it is, which keeps the pointers stored in the popup valid.
    return std::move(layout.root);
  });
}
