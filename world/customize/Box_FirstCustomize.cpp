/*
 * Builds and fills a cell much as Box_Customize does, borrowing its sprites and icon rule, but has
 * no badge and raises no change event. Make stores the category number and leaves the object
 * hidden; Init then binds a row and derives category, design, object name and icon. A tap goes
 * through Select to the popup along with the category number. Select does not mark the cell
 * itself: Selected and Deselected do that when called.
 */
#include "world/customize/Box_FirstCustomize.h"

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "state/records/Json_Client_Customize.h"
#include "world/customize/Box_Customize.h"
#include "world/customize/Popup_FirstCustomize.h"

Box_FirstCustomize* Box_FirstCustomize::Make(engine::GameObject* parent, engine::GameObject* popup, int categoryNum) {
  using popup_layout::AddPanel;
  engine::GameObject* go = AddPanel(parent, "Box_FirstCustomize", {0, 0}, {180, 180});
  auto* box = go->AddComponent<Box_FirstCustomize>();
  box->_categoryNum = categoryNum;
  box->_boxImage = go->AddComponent<engine::ui::Image>();
  box->_boxImage->sprite = Box_Customize::kOffSprite;
  auto* button = go->AddComponent<engine::ui::Button>();
  // A handle, so that a tap outliving the object finds nothing to call.
  engine::Handle<engine::GameObject> self(go);
  button->onClick.Add(button, [self] {
    if (self)
      if (auto* b = self->GetComponent<Box_FirstCustomize>()) b->Select();
  });
  box->_itemImg = AddPanel(go, "Img_Item", {0, 0}, {150, 150})->AddComponent<engine::ui::Image>();
  // Keeps the icon from catching taps meant for the button's own image beneath it.
  box->_itemImg->raycastTarget = false;
  box->_categoryImg = AddPanel(go, "Img_Category", {0, 0}, {150, 150});
  box->_itemSelected = AddPanel(go, "Img_Selected", {0, 0}, {180, 180});
  box->_customizePopup = popup;
  box->_categoryImg->SetActive(false);
  box->_itemSelected->SetActive(false);
  go->SetActive(false);
  return box;
}

void Box_FirstCustomize::Init(std::shared_ptr<Json_Client_Customize> row) {
  _clientCustomize = std::move(row);
  // A null row changes nothing on screen; a cell fresh from Make stays hidden.
  if (!_clientCustomize) return;
  gameObject()->SetActive(_clientCustomize->Owned);
  // When no model is found, Category and Attachment keep their earlier values, and the name and
  // icon below are built from those.
  if (auto model = DataFinder::Customize().FindServerCustomizeBy(_clientCustomize->CodeName)) {
    Category = static_cast<CostumeType>(model->Category);
    Attachment = model->Attachment;
  }
  Design = std::string(CostumeTypeName(Category)) + Attachment;
  gameObject()->SetName(Design);
  // For the code "_0000" a hair cell asks for the sprite "Hair_0000" and a skin cell for "None";
  // other codes use Design itself.
  if (_itemImg)
    _itemImg->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, Box_Customize::IconName(Category, Attachment, Design)));
  if (_categoryImg) _categoryImg->SetActive(Category == CostumeType::SkinColor);
}

void Box_FirstCustomize::Select() {
  if (engine::GameObject* popup = _customizePopup.Get())
    if (auto* p = popup->GetComponent<Popup_FirstCustomize>()) p->SelectBox(_categoryNum, this);
}

void Box_FirstCustomize::Selected() {
  // Touches this cell alone, so the caller has to deselect the one chosen before.
  _isSelected = true;
  if (_boxImage) _boxImage->sprite = Box_Customize::kOnSprite;
  if (_itemSelected) _itemSelected->SetActive(true);
}

void Box_FirstCustomize::Deselected() {
  _isSelected = false;
  if (_boxImage) _boxImage->sprite = Box_Customize::kOffSprite;
  if (_itemSelected) _itemSelected->SetActive(false);
}
