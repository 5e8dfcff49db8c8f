/*
 * Builds the boxes of the type view and reacts to their taps. The panel calls Make when it has no
 * free box, then Init with a type and Enable to show it. A tap moves the camera first and then
 * hands the type back to the panel, which switches to the decoration view.
 */
#include "remodeling/deco/Box_RemodelingDecoTap.h"

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "remodeling/deco/RemodelingDecoPanel.h"
#include "remodeling/deco/RemodelingDecoTypeInfo.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

Box_RemodelingDecoTap* Box_RemodelingDecoTap::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {180, 220});
  auto* box = go->AddComponent<Box_RemodelingDecoTap>();
  auto* button = go->AddComponent<engine::ui::Button>();
  // A handle lets a late click find out that the box is gone.
  engine::Handle<Box_RemodelingDecoTap> self(box);
  button->onClick.Add(box, [self] {
    if (Box_RemodelingDecoTap* b = self.Get()) b->OnSelected();
  });
  box->_decoIcon = AddPanel(go, "Img_Deco", {0, 30}, {140, 140})->AddComponent<engine::ui::Image>();
  box->_categoryIcon = AddPanel(go, "Img_Category", {-60, 90}, {50, 50})->AddComponent<engine::ui::Image>();
  box->_nameTMP = AddLabel(go, "Txt_Name", {0, -80}, {170, 40});
  box->_nameScroll = AddPanel(go, "NameScroll", {0, -80}, {170, 40});
  // The second copy starts one label width (170) to the right, so the two follow each other when
  // the name scrolls.
  box->_nameTMPList = {AddLabel(box->_nameScroll, "Txt_Name_01", {0, 0}, {170, 40}),
                       AddLabel(box->_nameScroll, "Txt_Name_02", {170, 0}, {170, 40})};
  go->SetActive(false);
  return box;
}

// Fills the box for one type and can be called again on reuse.
void Box_RemodelingDecoTap::Init(RemodelingDecoPanel* panel, RemodelingDecoType type) {
  _panel = panel;
  Type = type;
  ResourceManager& resources = Managers::Resource();
  // The worn decoration is read here and not tracked afterwards. A change made in the decoration
  // view shows up when SetTapBox runs Init again.
  _decoIcon->SetSprite(resources.GetSprite(AtlasType::Icon, DataFinder::Remodeling().GetEquipped(type).DecoName));
  const std::string category = remodeling_deco::CategoryName(type);
  _categoryIcon->SetSprite(resources.GetSprite(AtlasType::Icon, category));
  const std::string label = TranslateHandler::ReadText(category);
  _nameTMP->SetText(label);
  for (engine::ui::Text* t : _nameTMPList) t->SetText(label);
  const bool scrolls = remodeling_deco::NameScrolls(label);
  _nameScroll->SetActive(scrolls);
  _nameTMP->gameObject()->SetActive(!scrolls);
}

void Box_RemodelingDecoTap::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  CameraFocus();
  if (RemodelingDecoPanel* panel = _panel.Get()) panel->SetDetailBox(Type);
}

// Moves the view to the type's focus point over kFocusDuration. Without a camera this step is
// skipped and the tap still opens the decorations.
void Box_RemodelingDecoTap::CameraFocus() {
  if (CameraController* camera = Managers::Game().Camera.Get())
    camera->Focus(remodeling_deco::FocusPoint(Type), kFocusDuration, kFocusSize, nullptr, false);
}

// The flag marks the box as taken for CreateTapBox, which reuses boxes whose flag is false.
void Box_RemodelingDecoTap::Enable() {
  IsActivated = true;
  gameObject()->SetActive(true);
}

void Box_RemodelingDecoTap::Disable() {
  IsActivated = false;
  gameObject()->SetActive(false);
}
