/*
 * Fills the costume tab's boxes from the saved slot list, with box i showing slot i. CreateBox
 * builds the tab once: it checks the countdown, draws costumes if the slots are unset, then lets
 * SetBox make and fill the boxes. A rotation with the tab present goes through Rotation_Customize,
 * which redraws the slots and refreshes the boxes, while RotateSlots changes the saved data alone.
 * The chosen box is kept in the panel, where the purchase popup reads it.
 */
#include "shop/costume/ShopCostumePanel.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/utils/Random.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shop/costume/Box_Shop_Customize.h"
#include "shop/costume/Popup_RotationConfirm_Customize.h"
#include "shop/costume/Popup_Shop_Buy_Customize.h"
#include "shop/costume/ShopRotationController_Customize.h"
#include "server/ServerTime.h"
#include "shop/popup/Popup_Shop.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_SavedTime.h"
#include "state/records/Json_Client_ShopCustomizeSlot.h"

namespace {

// Returned by reference, so the edits below change the very list that Save is asked to store.
RecordList<Json_Client_ShopCustomizeSlot>& Slots() { return Managers::Data().Client_ShopCustomizeSlotList; }

}  // namespace

// The cast gives null both when the shop has no costume tab yet and when its panel is of another
// type.
ShopCostumePanel* ShopCostumePanel::Current() {
  Popup_Shop* popup = Managers::UI().PopupInstance<Popup_Shop>("Popup_Shop");
  return popup ? dynamic_cast<ShopCostumePanel*>(popup->CostumePanel()) : nullptr;
}

void ShopCostumePanel::Awake() { popup_layout::RefreshLabels(gameObject()); }

// A gain of money refreshes the prices while the panel is enabled. OnDisable removes the listener
// by the same key, and both skip the work when there are no Managers.
void ShopCostumePanel::OnEnable() {
  if (Managers::Instance()) Managers::Observer().eGainMoney.Add(this, [this] { UpdateBox(); });
}

void ShopCostumePanel::OnDisable() {
  if (Managers::Instance()) Managers::Observer().eGainMoney.Remove(this);
}

void ShopCostumePanel::Start() {
  if (_Ad_Customize) _Ad_Customize->CheckOwned();
}

// A filled box list marks the tab as built, so a repeated call changes nothing.
void ShopCostumePanel::CreateBox() {
  if (!_boxList_Customize.empty()) return;
  if (_customizeRotationController) _customizeRotationController->Check_AutoRotate();
  const auto& slots = Slots();
  // Looking at the front slot is enough, because DrawSlots fills from slot 0 upward: if slot 0 has
  // no costume, a draw gave none to the later slots either. "Slot_0" counts as unset, like an
  // empty name.
  if (slots.empty() || !slots.front() || slots.front()->CodeName.empty() || slots.front()->CodeName == "Slot_0") DrawNumber();
  SetBox();
}

bool ShopCostumePanel::DrawSlots() {
  auto& slots = Slots();
  // The old costumes are cleared first, so that none stays in a slot when nothing is available and
  // the method returns early.
  for (const auto& slot : slots)
    if (slot) slot->CodeName.clear();
  std::vector<std::shared_ptr<Json_Model_Customize>> available = DataFinder::Customize().GetAvailableCostumes();
  if (available.empty()) return false;
  available = Murkhollow::Utils::Random::ShuffleList(available);
  // The list is shuffled before it is cut to the slots, so with 30 costumes the nine shown are a
  // random pick. With 5 costumes, slots 0 to 4 are filled and 5 to 8 get an empty name, which
  // SetBox hides.
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i]) slots[i]->CodeName = i < available.size() ? available[i]->CodeName : std::string();
  Managers::Data().Save(StorableDataType::ShopCustomizeSlot, false);
  return true;
}

// Only turns the empty notice on; SetBox turns it off again once a box has a costume to show.
void ShopCostumePanel::DrawNumber() {
  if (!DrawSlots() && _emptyNotice) _emptyNotice->SetActive(true);
}

void ShopCostumePanel::RotateSlots() {
  auto& slots = Slots();
  if (!slots.empty() && slots.front()) slots.front()->SlotAD = true;
  // Saved here as well, because DrawSlots returns without saving when no costume is available and
  // the advert slot's flag would then not be stored.
  Managers::Data().Save(StorableDataType::ShopCustomizeSlot, false);
  DrawSlots();
  // The rotation's wait starts again from now.
  if (auto timer = DataFinder::General().FindSavedTimeBy(ShopRotationController_Customize::kSaveTimeName, true)) {
    // Both values must be reset, since Check_Now_SaveTime adds them up: a SavedTime left at 9,000
    // would shorten the new wait by 9,000 s.
    timer->SavedTime = 0;
    timer->EndTime = engine::text::FormatDateTime(ServerTime::Now());
  }
  Managers::Data().Save(StorableDataType::SavedTime, false);
}

// The first call makes the boxes, later calls refill the same ones.
void ShopCostumePanel::SetBox() {
  if (_boxList_Customize.empty()) {
    // The advert box goes in first, even when null, so that positions in the list keep matching
    // the slot numbers.
    _boxList_Customize.push_back(_Ad_Customize);
    for (int i = 1; i < kSlots; ++i) {
      Box_Shop_Customize* box = Box_Shop_Customize::Make(_costumeContent, fmt::format("Box_Shop_Customize_{0}", i), this, false);
      // Slots 1 to 8 form two rows of four. Slot 6 gives column 1 and row 1, so it stands at x =
      // -480 + 320 = -160 and y = 200 - 400 = -200.
      const int col = (i - 1) % 4, row = (i - 1) / 4;
      box->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {-480.0f + 320.0f * col, 200.0f - 400.0f * row};
      _boxList_Customize.push_back(box);
    }
    for (Box_Shop_Customize* box : _boxList_Customize)
      if (box) popup_layout::RefreshLabels(box->gameObject());
  }
  const auto& slots = Slots();
  bool any = false;
  for (std::size_t i = 0; i < _boxList_Customize.size(); ++i) {
    Box_Shop_Customize* box = _boxList_Customize[i];
    if (!box) continue;
    // A missing slot, an empty name and a name with no server row all end in a null row, which
    // hides the box.
    const std::string code = i < slots.size() && slots[i] ? slots[i]->CodeName : std::string();
    const auto row = code.empty() ? nullptr : DataFinder::Customize().FindServerCustomizeBy(code);
    box->gameObject()->SetActive(row != nullptr);
    if (!row) continue;
    box->Init(*row, i == 0);
    any = true;
  }
  if (any && _emptyNotice) _emptyNotice->SetActive(false);
}

void ShopCostumePanel::UpdateBox() {
  for (Box_Shop_Customize* box : _boxList_Customize)
    if (box) box->SetPrice();
}

// Renews the slots and boxes but leaves the countdown alone; ChangeRotation restarts that around
// its call to this method.
void ShopCostumePanel::Rotation_Customize() {
  if (_customizeRotationController) _customizeRotationController->Rotatable = false;
  auto& slots = Slots();
  if (!slots.empty() && slots.front()) slots.front()->SlotAD = true;
  Managers::Data().Save(StorableDataType::ShopCustomizeSlot, false);
  DrawNumber();
  SetBox();
}

void ShopCostumePanel::ShowPopup_Rotation_Customize() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (_customizeRotationController) _customizeRotationController->TryChangeRotation();
}

// The box must be stored before the popup is shown, because the popup reads it from the panel
// while it is being enabled.
void ShopCostumePanel::SelectItemBox_Customize(Box_Shop_Customize* box) {
  _curBox_Customize = box;
  Managers::UI().ShowPopup("Shop_Buy_Customize");
}

// The advert box becomes the chosen one too, so OnCheckInPossession_Customize then refreshes it.
void ShopCostumePanel::Complete_ViewAd_Customize(Box_Shop_Customize* box) {
  _curBox_Customize = box;
  if (box) box->View_AD_Complete();
}

void ShopCostumePanel::OnCheckInPossession_Customize() {
  if (_curBox_Customize) _curBox_Customize->CheckOwned();
}

void ShopCostumePanel::Register() {
  using engine::ComponentRegistry;
  using namespace popup_layout;
  ComponentRegistry::Register<ShopCostumePanel>("ShopCostumePanel");
  ComponentRegistry::Register<Box_Shop_Customize>("Box_Shop_Customize");
  ComponentRegistry::Register<ShopRotationController_Customize>("ShopRotationController_Customize");
  ComponentRegistry::RegisterOperation<ShopCostumePanel>("CreateBox", &ShopCostumePanel::CreateBox);
  Popup_RotationConfirm_Customize::Register();
  Popup_Shop_Buy_Customize::Register();
  engine::Engine::Get().templates.Register(kTemplatePath, [] {
    auto root = engine::GameObject::CreateDetached(kObjectName);
    engine::GameObject* r = root.get();
    r->AddComponent<engine::ui::RectTransform>()->sizeDelta = {1080, 1500};
    auto* panel = r->AddComponent<ShopCostumePanel>();
    // The click handler holds a handle instead of a raw pointer, so a click after the panel is
    // destroyed does nothing.
    engine::Handle<engine::GameObject> owner(r);
    panel->_Ad_Customize = Box_Shop_Customize::Make(r, "Box_Shop_Customize_AD", panel, true);
    panel->_Ad_Customize->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {-380, 480};
    engine::ui::Button* rotate = AddButton(r, "Btn_Rotation", {300, 560}, "Shop_Customize_Rotation", [owner] {
      if (owner)
        if (auto* p = owner->GetComponent<ShopCostumePanel>()) p->ShowPopup_Rotation_Customize();
    });
    engine::GameObject* rotateObject = rotate->gameObject();
    auto* controller = rotateObject->AddComponent<ShopRotationController_Customize>();
    controller->_panel = panel;
    // The time text is made a child of this object, so the shake at run-out turns icon and text
    // together.
    controller->_timer = AddPanel(rotateObject, "Timer", {0, -80}, {240, 60});
    controller->_timer->AddComponent<engine::ui::Image>()->sprite = "Shop_Icon_Timer";
    controller->_rotationTimeTMP = AddLabel(controller->_timer, "Txt_Time", {0, 0}, {240, 60});
    controller->_rotationNotice = AddPanel(rotateObject, "NoticeDot", {120, 40}, {40, 40});
    controller->_rotationNotice->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
    // Hidden until the controller's Update finds the countdown run out.
    controller->_rotationNotice->SetActive(false);
    panel->_customizeRotationController = controller;
    panel->_costumeContent = AddPanel(r, "Content", {0, -150}, {1080, 900});
    panel->_emptyNotice = AddCodeLabel(r, "Txt_Empty", {0, 0}, {1000, 80}, "Shop_Customize_Empty")->gameObject();
    panel->_emptyNotice->SetActive(false);
    return root;
  });
}
