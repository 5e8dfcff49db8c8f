/*
 * Asks whether to drop the painting and runs the stored action on yes. The popup knows nothing of
 * the painter: the opener sets eCancled after showing it, for that one opening.
 */
#include "housing/paint/Popup_CancleConfirm.h"

#include "core/popups/PopupFacility.h"
#include "engine/core/GameObject.h"

void Popup_CancleConfirm::Agree() {
  // Closed first: what the action runs may close the popups above it.
  std::function<void()> cancelled = std::move(eCancled);
  // The local keeps the action when hiding clears eCancled; a moved-from std::function has
  // unspecified content, hence the explicit null.
  eCancled = nullptr;
  if (cancelled) cancelled();
  Hide();
}

void Popup_CancleConfirm::Disagree() { Hide(); }

void Popup_CancleConfirm::Register() {
  PopupFacility::RegisterFactory("Popup_CancleConfirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("CancleConfirm", {800, 500});
    engine::GameObject* root = layout.root.get();
    root->AddComponent<Popup_CancleConfirm>();
    AddCodeLabel(layout.container, "Txt_Ask", {0, 80}, {700, 200}, "Housing_CancleFlat");
    AddButton(layout.container, "Btn_Yes", {-180, -170}, "Confirm", OnPopup(root, &Popup_CancleConfirm::Agree));
    AddButton(layout.container, "Btn_No", {180, -170}, "Cancel", OnPopup(root, &Popup_CancleConfirm::Disagree));
    return std::move(layout.root);
  });
}
