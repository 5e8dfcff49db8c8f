/*
 * Asks the player to confirm placing one or more house pieces, then places them. Init keeps
 * handles to the house popup's boxes and fills the content with untouchable copies; Confirm places
 * the pieces behind the original boxes, refreshes the house popup and ends in Hide. The _isHide
 * flag is shared by Confirm, Hide and OnHide, so one showing can be confirmed or closed only once.
 */
#include "housing/residents/house/Popup_ResidentFurniturePlaceConfirm.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Selectable.h"
#include "housing/popups/ListCells.h"
#include "housing/residents/house/Box_ResidentHouse.h"
#include "housing/residents/house/Popup_ResidentHouse.h"
#include "housing/residents/house/ResidentHouseFurniture.h"
#include "housing/residents/house/UI_ResidentHousePopupONOFF.h"
#include "missions/TutorialManager.h"

namespace {

Popup_ResidentHouse* HousePopup() { return Managers::UI().PopupInstance<Popup_ResidentHouse>("Popup_ResidentHouse"); }

}  // namespace

void Popup_ResidentFurniturePlaceConfirm::OnEnable() {
  SystemPopup::OnEnable();
  // Opens the popup for use again, as the previous Hide left the flag set and Confirm would return
  // at once.
  _isHide = false;
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && _placeBtn) {
    tutorial.ShowTouchGuide(_placeBtn, 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
    tutorial.ShowGuideTextWithTarget(_placeBtn, 408, -300, 550);
  }
}

void Popup_ResidentFurniturePlaceConfirm::Init(const std::vector<Box_ResidentHouse*>& boxes) {
  _selectedBoxList.clear();
  // Copies from an earlier Init go at once, because the loop ends only when the child count really
  // drops to zero.
  if (_content)
    while (_content->childCount() > 0) engine::DestroyImmediate(_content->child(0));
  for (Box_ResidentHouse* box : boxes) {
    if (!box) continue;
    // The original box is kept, not the copy, and through a handle, so a box destroyed while the
    // popup is open is skipped on confirm.
    _selectedBoxList.emplace_back(box);
    if (!_content) continue;
    Box_ResidentHouse* copy = Box_ResidentHouse::Create(_content);
    // Without connecting, so the piece keeps reporting to its box in the house popup.
    copy->Init(box->ConnectedFurniture(), false);
    copy->IsTouchBlock = true;
  }
  list_cells::LayOutChildren(_content, kBoxColumns, kBoxPitch);
}

void Popup_ResidentFurniturePlaceConfirm::Init(Box_ResidentHouse* box) { Init(std::vector<Box_ResidentHouse*>{box}); }

void Popup_ResidentFurniturePlaceConfirm::Confirm() {
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.ContainsKey(TutorialKey::ResidentHousePlace)) {
    tutorial.DeleteKey(TutorialKey::ResidentHousePlace);
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(true);
  }
  for (const auto& handle : _selectedBoxList)
    if (Box_ResidentHouse* box = handle.Get())
      if (ResidentHouseFurniture* piece = box->ConnectedFurniture()) piece->Place();
  // The house popup refreshes after every piece is placed, so its progress, reward and boxes
  // reflect the whole batch in one pass. Hide comes last because it empties the selection.
  if (Popup_ResidentHouse* house = HousePopup()) house->ProcessUpdates();
  Hide();
}

void Popup_ResidentFurniturePlaceConfirm::Hide() {
  if (_isHide) return;
  _isHide = true;
  _selectedBoxList.clear();
  Managers::UI().HidePopup(PopupName());
  TutorialManager& tutorial = Managers::Tutorial();
  // The rest runs only in a tutorial: the house popup's own Hide does nothing, so it is closed
  // through its toggle before the tutorial advances.
  if (!tutorial.IsTutorial) return;
  if (Popup_ResidentHouse* house = HousePopup())
    if (UI_ResidentHousePopupONOFF* toggle = house->_toggle.Get()) toggle->HidePopup();
  tutorial.NextTutorial(false);
}

// Does nothing during a tutorial, unlike the close button, which calls Hide directly and also
// plays no click here.
void Popup_ResidentFurniturePlaceConfirm::OnHide() {
  if (_isHide || Managers::Tutorial().IsTutorial) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_ResidentFurniturePlaceConfirm::Register() {
  engine::ComponentRegistry::Register<Popup_ResidentFurniturePlaceConfirm>("Popup_ResidentFurniturePlaceConfirm");
  PopupFacility::RegisterFactory("Popup_ResidentFurniturePlaceConfirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("ResidentFurniturePlaceConfirm", {800, 700});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_ResidentFurniturePlaceConfirm>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 260}, {700, 80}, "ResidentFurniturePlace_Title");
    popup->_content = AddPanel(layout.container, "Content", {0, 40}, {700, 300});
    auto* place = AddButton(layout.container, "Btn_Place", {0, -250}, "ResidentFurniturePlace_Place",
                            OnPopup(root, &Popup_ResidentFurniturePlaceConfirm::Confirm));
    popup->_placeBtn = place->gameObject();
    AddButton(layout.container, "Btn_Close", {360, 310}, "Close", [owner = engine::Handle<engine::GameObject>(root)] {
      if (!owner) return;
      if (auto* p = owner->GetComponent<Popup_ResidentFurniturePlaceConfirm>()) p->Hide();
    });
    // The root is a member of a local struct, so it needs an explicit move to hand its ownership
    // to the caller.
    return std::move(layout.root);
  });
}
