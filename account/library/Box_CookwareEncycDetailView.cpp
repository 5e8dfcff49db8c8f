/*
 * Shows one skin of a station and reports taps to the panel. Make builds a hidden box without
 * data; Init gives it a skin row and the matching player record, and UpdateGUI draws the icon,
 * grade colour and ownership from them. Because Init replaces both, a box can be filled again for
 * another skin.
 */
#include "account/library/Box_CookwareEncycDetailView.h"

#include "account/library/CookwareEncycPanel.h"
#include "account/library/EncycLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/utils/ColorUtility.h"
#include "data/DataFinder.h"
#include "data/handlers/CookwareDataHandler.h"
#include "engine/ui/Graphic.h"
#include "restaurant/management/ItemGrade.h"

Box_CookwareEncycDetailView* Box_CookwareEncycDetailView::Make(engine::GameObject* parent, CookwareEncycPanel* panel,
                                                               int number) {
  using namespace encyc_layout;
  engine::GameObject* go = MakeDetailObject(parent, number);
  // Added for the tap bound below; the costume detail box, which takes no taps, is built without
  // it.
  go->AddComponent<engine::ui::Button>();
  auto* box = go->AddComponent<Box_CookwareEncycDetailView>();
  BindTap(box, &Box_CookwareEncycDetailView::OnSeleted);
  box->_panel = engine::Handle<CookwareEncycPanel>(panel);
  box->_panelImage = go->GetComponent<engine::ui::Image>();
  box->_cookwareIcon = AddImage(go, "Img_Icon", {0, 10}, {130, 130});
  box->_checkIcon = AddImage(go, "Img_Check", {55, -55}, {40, 40}, "Library_Check");
  // Neither Init nor UpdateGUI shows the box, so its user has to activate it.
  go->SetActive(false);
  return box;
}

// Read back from the frame image, so it is the grade's colour only after SetPanelColor has run for
// the current skin.
engine::Color Box_CookwareEncycDetailView::GradeColor() const { return _panelImage->color; }

void Box_CookwareEncycDetailView::Init(const Json_Model_Cookware_Skin& row) {
  _model = row;
  _client = DataFinder::Cookware().FindClientCookwareSkinIdxBy(row.Index);
}

void Box_CookwareEncycDetailView::UpdateGUI() {
  SetCookwareIcon();
  SetPanelColor();
  SetOwnedIcon();
}

void Box_CookwareEncycDetailView::SetCookwareIcon() { encyc_layout::SetIcon(_cookwareIcon, _model.CodeName); }

void Box_CookwareEncycDetailView::SetPanelColor() {
  _panelImage->color = Murkhollow::Utils::ColorUtility::GetColor(ItemGradeName(_model.Grade), false);
}

void Box_CookwareEncycDetailView::SetOwnedIcon() {
  // A missing record and a State of 0 both count as not owned.
  const engine::Color tint = encyc_layout::OwnedTint(_client && _client->State != 0);
  _cookwareIcon->color = tint;
  _checkIcon->color = tint;
}

void Box_CookwareEncycDetailView::OnSeleted() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The selection is separate from the tap handler, so it can be made in code without the button
  // sound.
  Seleted();
}

void Box_CookwareEncycDetailView::Seleted() {
  if (CookwareEncycPanel* panel = _panel.Get()) panel->SeletedDetailBox(this);
}
