/*
 * Builds a costume cell in code, fills it from a client row and shows whether it is selected. Make
 * leaves the cell hidden; Init binds the row and finds its model, from which category, design,
 * object name and icon follow in that order. A tap runs Select, which hands the cell to the popup
 * and does not mark it; the look changes in Selected and Deselected. The row is shared with its
 * giver, so a change to Notice here shows there too.
 */
#include "world/customize/Box_Customize.h"

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "data/DataFinder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "state/records/Json_Client_Customize.h"
#include "world/customize/Popup_Customize.h"

Box_Customize* Box_Customize::Make(engine::GameObject* parent, engine::GameObject* popup) {
  using popup_layout::AddPanel;
  engine::GameObject* go = AddPanel(parent, "Box_Customize", {0, 0}, {180, 180});
  auto* box = go->AddComponent<Box_Customize>();
  box->_boxImage = go->AddComponent<engine::ui::Image>();
  box->_boxImage->sprite = kOffSprite;
  auto* button = go->AddComponent<engine::ui::Button>();
  // The callback holds a handle instead of a raw pointer, so a tap after the object is gone does
  // nothing.
  engine::Handle<engine::GameObject> self(go);
  button->onClick.Add(button, [self] {
    if (self)
      if (auto* b = self->GetComponent<Box_Customize>()) b->Select();
  });
  box->_itemImg = AddPanel(go, "Img_Item", {0, 0}, {150, 150})->AddComponent<engine::ui::Image>();
  // Left out of raycasts so that the icon, which lies over the cell's own image, does not catch
  // the taps.
  box->_itemImg->raycastTarget = false;
  box->_categoryImg = AddPanel(go, "Img_Category", {0, 0}, {150, 150});
  box->_itemSelected = AddPanel(go, "Img_Selected", {0, 0}, {180, 180});
  box->_notice = AddPanel(go, "Notice", {70, 70}, {40, 40});
  box->_customizePopup = popup;
  box->_categoryImg->SetActive(false);
  box->_itemSelected->SetActive(false);
  box->_notice->SetActive(false);
  go->SetActive(false);
  return box;
}

std::string Box_Customize::IconName(CostumeType category, const std::string& attachment, const std::string& design) {
  if (attachment == "_0000") return category == CostumeType::Hair ? "Hair_0000" : "None";
  return design;
}

void Box_Customize::Init(std::shared_ptr<Json_Client_Customize> row) {
  _clientCustomize = std::move(row);
  // A null row leaves the cell looking as it did, so a new cell stays hidden.
  if (!_clientCustomize) return;
  gameObject()->SetActive(_clientCustomize->Owned);
  _serverCustomize = DataFinder::Customize().FindServerCustomizeBy(_clientCustomize->CodeName);
  // With no model the cell keeps the Category and Attachment it had.
  if (_serverCustomize) {
    Category = static_cast<CostumeType>(_serverCustomize->Category);
    Attachment = _serverCustomize->Attachment;
  }
  Design = std::string(CostumeTypeName(Category)) + Attachment;
  gameObject()->SetName(Design);
  if (_itemImg) _itemImg->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, IconName(Category, Attachment, Design)));
  UpdateNotice();
  if (_categoryImg) _categoryImg->SetActive(Category == CostumeType::SkinColor);
}

void Box_Customize::UpdateNotice() {
  const bool isNew = _clientCustomize && _clientCustomize->Owned && _clientCustomize->Notice == 1;
  if (_notice) _notice->SetActive(isNew);
  // Changed only after the badge is switched on, so the badge stays lit until the next call, from
  // Selected or Init, finds 2 and hides it.
  if (isNew) _clientCustomize->Notice = 2;
}

void Box_Customize::Select() {
  if (engine::GameObject* popup = _customizePopup.Get())
    if (auto* p = popup->GetComponent<Popup_Customize>()) p->SelectBox(this);
  if (Managers::Scene().CurrentSceneType != SceneType::Title) eOnChanged.Invoke();
}

void Box_Customize::Selected() {
  _isSelected = true;
  if (_boxImage) _boxImage->sprite = kOnSprite;
  if (_itemSelected) _itemSelected->SetActive(true);
  UpdateNotice();
}

void Box_Customize::Deselected() {
  _isSelected = false;
  if (_boxImage) _boxImage->sprite = kOffSprite;
  if (_itemSelected) _itemSelected->SetActive(false);
}
