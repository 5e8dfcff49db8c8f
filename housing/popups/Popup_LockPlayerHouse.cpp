/*
 * Shows one of two house notices and leads the player on to the matching popup. Init stores the
 * type and picks the message, and Goto later branches on that stored type, so Init has to come
 * before the button is used. Both roads finish in delayed callbacks that capture nothing from this
 * popup, which is hidden by then.
 */
#include "housing/popups/Popup_LockPlayerHouse.h"

#include <string>

#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "housing/HousingManager.h"

namespace {

// Searches depth first and returns the first match, or null. The root's own name isn't tested. A
// match deep inside the first child wins over a direct second child of the same name.
engine::GameObject* FindDescendant(engine::GameObject& root, std::string_view name) {
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    engine::GameObject* child = root.child(i);
    if (child->name() == name) return child;
    if (engine::GameObject* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// Types other than 0 and 1 are stored but leave the text unchanged, and Goto then just closes the
// popup.
void Popup_LockPlayerHouse::Init(int type) {
  _type = type;
  if (_contentTMP) {
    if (type == 1) _contentTMP->SetText(TranslateHandler::ReadText("Message_HouseChange"));
    else if (type == 0) _contentTMP->SetText(TranslateHandler::ReadText("Message_NoHouse"));
  }
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_LockPlayerHouse::Goto() {
  // _type is still read after this call, so the object has to outlive Hide.
  Hide();
  if (_type == 1) {
    Managers::UI().ShowPopup("MainHousing");
    DeferredCallHelper::SkipFrame(
        [] {
          // The housing popup is looked up when the callback runs, two frames after the request to
          // show it, and may still be null.
          if (HousingPopupLink* housing = Managers::Housing().HousingPopup) housing->SelectCategory("House");
        },
        2);
  } else if (_type == 0) {
    Managers::UI().PlayTransition(
        TransitionType::Ink,
        [] {
          // The transition can outlast the managers, so their existence is tested before they are
          // used.
          if (!Managers::Instance()) return;
          Managers::UI().ShowPopupThen<engine::GameObject>("Shop", [](engine::GameObject& shop) {
            // Two levels are chosen in turn: the shop's Furniture category, then the House tab of
            // the panel inside it. If the panel isn't found, the shop stays on Furniture.
            Managers::UI().SendToOpenPopup("Shop", "SelectCategory", std::string("Furniture"));
            if (engine::GameObject* panel = FindDescendant(shop, "ShopFurnitureSetPanel"))
              panel->SendMessage("SelectCategory", std::string("House"));
          });
        },
        InkSprite::Pattern_27);
  }
}

void Popup_LockPlayerHouse::Register() {
  engine::ComponentRegistry::Register<Popup_LockPlayerHouse>("Popup_LockPlayerHouse");
  // Lets Init be called by name with its argument packed in a tuple, which InitPacked unpacks.
  engine::ComponentRegistry::RegisterOperation<Popup_LockPlayerHouse, std::tuple<int>>(
      "Init", &Popup_LockPlayerHouse::InitPacked);
  PopupFacility::RegisterFactory("Popup_LockPlayerHouse", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("LockPlayerHouse");
    auto* popup = layout.root->AddComponent<Popup_LockPlayerHouse>();
    popup->_contentTMP = AddLabel(layout.container, "Txt_Content", {0, 80}, {760, 240});
    AddButton(layout.container, "Btn_Goto", {0, -220}, "Button_OK", OnPopup(layout.root.get(), &Popup_LockPlayerHouse::Goto));
    AddButton(layout.container, "Btn_Close", {400, 300}, "Close", OnPopup(layout.root.get(), &Popup_LockPlayerHouse::Hide));
    return std::move(layout.root);
  });
}
