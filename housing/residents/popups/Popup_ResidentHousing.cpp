/*
 * Hosts the list of resident plots in a popup and redraws it on opening or on request. The drawing
 * itself is left to ResidentHousingBoxView, which Register creates and links.
 */
#include "housing/residents/popups/Popup_ResidentHousing.h"

#include "core/popups/PopupLayout.h"
#include "engine/ui/Selectable.h"
#include "core/popups/PopupFacility.h"
#include "housing/residents/popups/ResidentHousingBoxView.h"

void Popup_ResidentHousing::OnEnable() {
  SystemPopup::OnEnable();
  // The view is linked only after the popup component has been added, so an enable before that
  // finds none and has nothing to draw.
  if (!_boxView) return;
  _boxView->Enable();
  _boxView->UpdateBox();
}

void Popup_ResidentHousing::UpdateBox() {
  if (_boxView) _boxView->UpdateBox();
}

void Popup_ResidentHousing::Register() {
  PopupFacility::RegisterFactory("Popup_ResidentHousing", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("ResidentHousing", {1200, 400});
    auto* popup = layout.root->AddComponent<Popup_ResidentHousing>();
    engine::GameObject* list = AddPanel(layout.container, "ResidentHousingBoxView", {0, 0}, {1100, 300});
    popup->_boxView = list->AddComponent<ResidentHousingBoxView>();
    // The view gets its own inner panel as _content, separate from the panel that carries the
    // component.
    popup->_boxView->_content = AddPanel(list, "Content", {0, 0}, {1100, 300});
    AddButton(layout.container, "Btn_Close", {540, 160}, "Close", OnPopup(layout.root.get(), &Popup_ResidentHousing::Hide));
    return std::move(layout.root);
  });
}
