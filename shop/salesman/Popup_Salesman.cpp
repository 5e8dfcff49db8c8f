/*
 * Fills the sale boxes from the goods SalesmanManager has drawn and keeps the countdown text
 * current while the popup is enabled. Init turns the sale type's name into CurType and hands the
 * matching drawn list to the boxes, pairing goods and boxes by position. Expelling and hiding
 * reach the salesman and the camera through handles, so either may already be gone. Register
 * supplies the component types and the factory that builds the layout and fills _boxLists, which
 * the setters then walk.
 */
#include "shop/salesman/Popup_Salesman.h"

#include <optional>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shop/SalesmanManager.h"
#include "shop/salesman/Box_Salesman.h"
#include "shop/salesman/Popup_Salesman_Buy_Customize.h"
#include "shop/salesman/Popup_Salesman_Buy_Furniture.h"
#include "shop/salesman/Popup_Salesman_Buy_Item.h"
#include "shop/salesman/SalesmanController.h"
#include "shop/salesman/SalesmanSpawner.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

namespace {

// Returns a copy of the element, or nullopt past the end, so a drawn list shorter than the row of
// boxes needs no special case: with two goods, index 2 gives nullopt.
template <class T>
std::optional<T> At(const std::vector<T>& list, std::size_t i) {
  return i < list.size() ? std::optional<T>(list[i]) : std::nullopt;
}

}  // namespace

void Popup_Salesman::OnEnable() {
  SystemPopup::OnEnable();
  // Puts CustomUpdate on the updater's list until OnDisable takes it off. Both look for a Managers
  // instance first, since Updater() is reached through it.
  if (Managers::Instance()) Managers::Updater().RegisterCustomUpdate(this);
}

void Popup_Salesman::OnDisable() {
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

// A type that matches no branch leaves CurType and the boxes as they were. Rug and FurnitureSet
// differ only in CurType, as both read DrawFurnitureList.
void Popup_Salesman::Init(const std::string& type) {
  Managers::Font().InitFontsInPopup(transform(), "Container");
  if (type == "Customize") {
    CurType = SalesmanType::Salesman_001;
    SetCustomize();
  } else if (type == "Rug") {
    CurType = SalesmanType::Salesman_002;
    SetFurniture();
  } else if (type == "Item") {
    CurType = SalesmanType::Salesman_003;
    SetItem();
  } else if (type == "FurnitureSet") {
    CurType = SalesmanType::Salesman_004;
    SetFurniture();
  }
}

void Popup_Salesman::SetCustomize() {
  const auto& goods = Managers::Salesman().DrawCustomizeList;
  for (std::size_t i = 0; i < _boxLists.size(); ++i)
    if (Box_Salesman* box = _boxLists[i]) {
      // A slot without a costume is hidden.
      const auto costume = At(goods, i);
      // Slot numbers start at 1 while list positions start at 0, so box 0 becomes slot 1.
      // SalesmanBuyPopup::Send picks the owned flag to set by this number.
      if (costume) box->Init(std::nullopt, costume, std::nullopt, static_cast<int32_t>(i + 1));
      else box->Disable();
    }
}

void Popup_Salesman::SetFurniture() {
  const auto& goods = Managers::Salesman().DrawFurnitureList;
  // Unlike a missing costume, a missing furniture doesn't disable the box here: its Init still
  // runs, with nullopt.
  for (std::size_t i = 0; i < _boxLists.size(); ++i)
    if (Box_Salesman* box = _boxLists[i]) box->Init(At(goods, i), std::nullopt, std::nullopt, static_cast<int32_t>(i + 1));
}

void Popup_Salesman::SetItem() {
  const auto& goods = Managers::Salesman().DrawItemList;
  for (std::size_t i = 0; i < _boxLists.size(); ++i)
    if (Box_Salesman* box = _boxLists[i]) box->Init(std::nullopt, std::nullopt, At(goods, i), static_cast<int32_t>(i + 1));
}

void Popup_Salesman::CustomUpdate() {
  if (!_remainingTimeTMP) return;
  SalesmanManager& manager = Managers::Salesman();
  // With no salesman staying the text shows zero time, and a stay that has overrun is clamped the
  // same way: -5 seconds becomes 0.
  const int64_t seconds = manager.HasStayingSalesman() ? manager.RemainingTime() : 0;
  _remainingTimeTMP->SetText(TimeManager::ConvertTimeText(seconds < 0 ? 0 : seconds));
}

void Popup_Salesman::CheckOwnedSelectedBox() {
  if (Box_Salesman* box = SelectedBox.Get()) box->CheckOwned();
}

void Popup_Salesman::Expel() {
  if (SalesmanController* salesman = Managers::Salesman().CurrentSalesman.Get()) salesman->StartExitUntil();
  Hide();
}

void Popup_Salesman::OnHideEffects() {
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->ClearFocus();
  if (SalesmanController* salesman = Managers::Salesman().CurrentSalesman.Get()) salesman->StartPreviousBehaviour();
}

void Popup_Salesman::ForcedHide() {
  OnHideEffects();
  SystemPopup::ForcedHide();
}

void Popup_Salesman::Register() {
  engine::ComponentRegistry::Register<Popup_Salesman>("Popup_Salesman");
  engine::ComponentRegistry::Register<Box_Salesman>("Box_Salesman");
  engine::ComponentRegistry::RegisterOperation<Popup_Salesman>("CheckOwnedSelectedBox", &Popup_Salesman::CheckOwnedSelectedBox);
  Popup_Salesman_Buy_Customize::Register();
  Popup_Salesman_Buy_Furniture::Register();
  Popup_Salesman_Buy_Item::Register();
  SalesmanSpawner::Register();
  PopupFacility::RegisterFactory("Popup_Salesman", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Salesman", {1000, 900});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_Salesman>();
    engine::GameObject* c = layout.container;
    AddCodeLabel(c, "Txt_Title", {0, 380}, {700, 80}, "Salesman_Title");
    popup->_remainingTimeTMP = AddLabel(c, "Txt_RemainingTime", {0, 300}, {500, 60});
    engine::GameObject* boxes = AddPanel(c, "Boxes", {0, 0}, {960, 440});
    for (int i = 1; i <= SalesmanManager::kSlots; ++i) {
      // The last slot gives its good for an advert.
      Box_Salesman* box = Box_Salesman::Make(boxes, "Box_Salesman_" + std::to_string(i), i == SalesmanManager::kSlots);
      // Centres the row on the middle box: i = 1, 2, 3 gives x = -320, 0, 320, which fills the 960
      // wide panel in steps of 320.
      box->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {static_cast<float>((i - 2) * 320), 0};
      popup->_boxLists.push_back(box);
    }
    AddButton(c, "Btn_Expel", {0, -360}, "Salesman_Expel", OnPopup(root, &Popup_Salesman::Expel));
    AddButton(c, "Btn_Close", {440, 400}, "Close", OnPopup(root, &Popup_Salesman::OnHide));
    // root is a member of layout, not a local variable, so a plain return wouldn't move it. The
    // raw pointers taken above stay valid, because only the ownership changes hands.
    return std::move(layout.root);
  });
}
