/*
 * Builds popup object trees in code. Every element goes through Child, which gives it the UI
 * layer, a RectTransform, a position and a size; the Add functions then put pictures, texts and
 * controls on it. MakePopup hands the root over as a unique_ptr, while the other pointers returned
 * are owned by the tree they hang in. Translated labels carry a LabelCode, filled on first enable
 * or by RefreshLabels.
 */
#include "core/popups/PopupLayout.h"

#include "core/Managers.h"
#include "core/FontManager.h"
#include "core/popups/PopupHide.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace popup_layout {
namespace {

engine::ui::RectTransform* AddRect(engine::GameObject& go) {
  go.SetLayer(engine::ui::kUILayer);
  return go.AddComponent<engine::ui::RectTransform>();
}

engine::GameObject* Child(engine::GameObject* parent, std::string name, engine::Vector2 position,
                          engine::Vector2 size) {
  // Placed and sized while detached; Attach then takes ownership, and the returned pointer is only
  // a reference into the parent's tree.
  auto go = engine::GameObject::CreateDetached(std::move(name));
  auto* rt = AddRect(*go);
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return engine::GameObject::Attach(std::move(go), parent);
}

}  // namespace

void LabelCode::OnEnable() {
  auto* text = gameObject()->GetComponent<engine::ui::Text>();
  // Only an empty label is filled, so a text that is already set survives repeated enabling. A
  // change of language is therefore left to RefreshLabels.
  if (!text || !text->text().empty() || code.empty()) return;
  text->SetText(TranslateHandler::ReadText(code));
  if (Managers::Instance()) Managers::Font().SetupFont(*text);
}

PopupLayout MakePopup(std::string_view shortName, engine::Vector2 containerSize) {
  PopupLayout layout;
  layout.root = engine::GameObject::CreateDetached("Popup_" + std::string(shortName));
  AddRect(*layout.root)->StretchToParent();
  auto* backdrop = layout.root->AddComponent<engine::ui::Image>();
  backdrop->color = engine::Color(0, 0, 0, 0.5f);
  // Added here already; PopupBase::Awake finds this one instead of adding a second.
  layout.root->AddComponent<PopupHide>();
  layout.container = Child(layout.root.get(), "Container", {0, 0}, containerSize);
  layout.container->AddComponent<engine::ui::Image>()->sprite = "Popup_Frame";
  return layout;
}

engine::GameObject* AddPanel(engine::GameObject* parent, std::string name, engine::Vector2 position,
                             engine::Vector2 size) {
  return Child(parent, std::move(name), position, size);
}

engine::ui::Image* AddImage(engine::GameObject* parent, std::string name, engine::Vector2 position,
                            engine::Vector2 size, std::string sprite, bool raycast) {
  auto* image = Child(parent, std::move(name), position, size)->AddComponent<engine::ui::Image>();
  image->sprite = std::move(sprite);
  image->raycastTarget = raycast;
  return image;
}

engine::ui::Text* AddLabel(engine::GameObject* parent, std::string name, engine::Vector2 position,
                           engine::Vector2 size) {
  engine::GameObject* go = Child(parent, std::move(name), position, size);
  auto* text = go->AddComponent<engine::ui::Text>();
  // Keeps the text from catching touches meant for the button or cell beneath it.
  text->raycastTarget = false;
  return text;
}

engine::ui::Text* AddCodeLabel(engine::GameObject* parent, std::string name, engine::Vector2 position,
                               engine::Vector2 size, std::string code) {
  engine::ui::Text* text = AddLabel(parent, std::move(name), position, size);
  // Without a code no LabelCode is added, so RefreshLabels never overwrites a text that the popup
  // fills itself.
  if (!code.empty()) text->gameObject()->AddComponent<LabelCode>(std::move(code));
  return text;
}

engine::ui::Button* AddButton(engine::GameObject* parent, std::string name, engine::Vector2 position,
                              std::string labelCode, std::function<void()> onClick) {
  engine::GameObject* go = Child(parent, std::move(name), position, {260, 90});
  go->AddComponent<engine::ui::Image>()->sprite = "Btn_Base";
  auto* button = go->AddComponent<engine::ui::Button>();
  // The button is the key of its own handler, so no outside listener object has to be named.
  button->onClick.Add(button, std::move(onClick));
  AddCodeLabel(go, "Txt_Label", {0, 0}, {240, 70}, std::move(labelCode));
  return button;
}

engine::ui::Button* AddTouchArea(engine::GameObject* parent, std::string name, engine::Vector2 position,
                                 engine::Vector2 size, std::function<void()> onClick) {
  engine::GameObject* go = Child(parent, std::move(name), position, size);
  // An Image without a sprite, there to give the button a graphic that touches can hit.
  go->AddComponent<engine::ui::Image>();
  auto* button = go->AddComponent<engine::ui::Button>();
  button->onClick.Add(button, std::move(onClick));
  return button;
}

engine::ui::Toggle* AddToggle(engine::GameObject* parent, std::string name, engine::Vector2 position,
                              std::string labelCode) {
  engine::GameObject* go = Child(parent, std::move(name), position, {600, 80});
  go->AddComponent<engine::ui::Image>()->sprite = "Tgl_Check";
  auto* toggle = go->AddComponent<engine::ui::Toggle>();
  AddCodeLabel(go, "Txt_Label", {60, 0}, {520, 70}, std::move(labelCode));
  return toggle;
}

void RefreshLabels(engine::GameObject* root) {
  if (!root) return;
  // Goes by the LabelCode component, whatever the object's name. Unlike LabelCode::OnEnable it
  // replaces text that is already there, which is what brings a new language in.
  for (LabelCode* code : root->GetComponentsInChildren<LabelCode>(true)) {
    auto* text = code->gameObject()->GetComponent<engine::ui::Text>();
    if (!text) continue;
    text->SetText(TranslateHandler::ReadText(code->code));
    // The font follows the text; without Managers the text is still set and the font stays as it
    // is.
    if (Managers::Instance()) Managers::Font().SetupFont(*text);
  }
}

}  // namespace popup_layout
