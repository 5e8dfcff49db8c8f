/*
 * Builds a plain popup in code and finds it again by the same name. Register only stores a
 * function under "Popup_" plus the name; the objects come into being when the popup facility runs
 * it. The close button reaches StandInPopup::Close through a handle, so a tap and a direct call to
 * Close take the same road.
 */
#include "core/popups/StandInPopup.h"

#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

engine::ui::RectTransform* AddRect(engine::GameObject& go) {
  go.SetLayer(engine::ui::kUILayer);
  return go.AddComponent<engine::ui::RectTransform>();
}

}  // namespace

void StandInPopup::ForcedHide() {
  ++forcedHideCalls;
  PopupBase::ForcedHide();
}

void StandInPopup::Register(std::string_view name) {
  const std::string shortName(name);
  // The factory keeps its own copy of the name, because the caller's view may be gone when it
  // runs.
  PopupFacility::RegisterFactory("Popup_" + shortName, [shortName] {
    auto root = engine::GameObject::CreateDetached("Popup_" + shortName);
    AddRect(*root)->StretchToParent();
    auto* backdrop = root->AddComponent<engine::ui::Image>();  // takes every touch behind the popup
    backdrop->color = engine::Color(0, 0, 0, 0.5f);
    root->AddComponent<StandInPopup>()->SetPopupName(shortName);
    root->AddComponent<PopupHide>();

    auto container = engine::GameObject::CreateDetached("Container");
    auto* crt = AddRect(*container);
    crt->sizeDelta = {800, 600};
    container->AddComponent<engine::ui::Image>();

    auto title = engine::GameObject::CreateDetached("Txt_Title");
    auto* trt = AddRect(*title);
    trt->anchoredPosition = {0, 200};
    trt->sizeDelta = {600, 80};
    auto* text = title->AddComponent<engine::ui::Text>(shortName);
    text->raycastTarget = false;

    auto close = engine::GameObject::CreateDetached("Btn_Close");
    auto* brt = AddRect(*close);
    brt->anchoredPosition = {350, 250};
    brt->sizeDelta = {80, 80};
    close->AddComponent<engine::ui::Image>()->sprite = "Btn_Close";
    auto* button = close->AddComponent<engine::ui::Button>();
    // A handle rather than a pointer: the click handler tests it and does nothing once the popup
    // is gone.
    engine::Handle<engine::GameObject> owner(root.get());
    button->onClick.Add(button, [owner] {
      if (owner)
        if (auto* s = owner->GetComponent<StandInPopup>()) s->Close();
    });

    // The children go first: moving container into root empties the local pointer, and
    // container.get() would then give null.
    engine::GameObject::Attach(std::move(title), container.get());
    engine::GameObject::Attach(std::move(close), container.get());
    engine::GameObject::Attach(std::move(container), root.get());
    return root;
  });
}

StandInPopup* StandInPopup::Find(std::string_view name) {
  // Needs the managers to be up. Null also when the instance under that name carries no
  // StandInPopup.
  engine::GameObject* go = Managers::UI().Popups().Instance("Popup_" + std::string(name));
  return go ? go->GetComponent<StandInPopup>() : nullptr;
}
