/*
 * Shows one layout page as an entry and keeps the page's row in step with the parts on screen.
 * Init takes a row shared with the popup's page list, so a state written here is what the popup
 * later saves. CheckCondition picks a Perform method from the stored state, and that method goes
 * through WriteState before it shows its own parts. A tap goes up to the popup, which calls back
 * into PerformSelected, PerformSaved or Unlocked when a page is loaded or bought.
 */
#include "housing/pages/Box_HousingPage.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "housing/pages/HousingPageStore.h"
#include "housing/pages/Popup_HousingPage.h"
#include "state/records/Json_Client_Player.h"

void Box_HousingPage::Init(std::shared_ptr<Json_Client_HousingPage> data) {
  ClientData = std::move(data);
  // The steps below dereference ClientData without a check of their own. CheckCondition runs first
  // because for the page in use it refills FurnitureList, which the points and faces are then read
  // from.
  if (!ClientData) return;
  CheckCondition();
  SetPageName();
  SetDecoPoint();
  SetResidentFace();
}

HousingPageState Box_HousingPage::State() const {
  if (!ClientData) return HousingPageState::NeedPurchase;
  return ParseHousingPageState(ClientData->State).value_or(HousingPageState::NeedPurchase);
}

void Box_HousingPage::CheckCondition() {
  switch (State()) {
    case HousingPageState::Selected:
      // The snapshot is taken here and not inside PerformSelected, because LoadPage also calls
      // PerformSelected. Taken there, it would overwrite the page being loaded with the town it is
      // meant to replace.
      PerformSelected();
      SetGarden();
      SetWallPaper();
      break;
    case HousingPageState::Saved: PerformSaved(); break;
    case HousingPageState::NeedPurchase: PerformNeedPurchase(); break;
    case HousingPageState::LevelLocked: PerformLevelLocked(); break;
  }
}

void Box_HousingPage::SetGarden() {
  ClientData->FurnitureList.clear();
  for (const auto& row : Managers::Data().Client_PlacementFurnitureList)
    if (row) ClientData->FurnitureList.push_back(*row);
  if (const Json_Client_Player* player = Managers::Data().PlayerData()) ClientData->PlayerHouseName = player->House;
}

void Box_HousingPage::SetWallPaper() {
  ClientData->RoomWallPaperList.clear();
  if (const Json_Client_Player* player = Managers::Data().PlayerData())
    ClientData->RoomWallPaperList = {player->RoomWallPaper_01, player->RoomWallPaper_02, player->RoomWallPaper_03,
                                     player->RoomWallPaper_04};
}

void Box_HousingPage::SetPageName() {
  if (_pageNameTMP) _pageNameTMP->SetText(ClientData->PageName.value_or(std::string()));
}

void Box_HousingPage::SetDecoPoint() {
  FurnitureDataHandler& furniture = DataFinder::Furniture();
  _decoPoint = 0;
  // Sums per placed row, so two copies of one furniture count twice; a name that content does not
  // list adds nothing.
  for (const auto& row : ClientData->FurnitureList)
    if (const auto model = furniture.FindServerFurnitureBy(std::string_view(row.Name))) _decoPoint += model->DecoPoint;
  if (_decoPointTMP) _decoPointTMP->SetText(fmt::format("{0}", _decoPoint));
}

void Box_HousingPage::SetResidentFace() {
  for (engine::ui::Image* face : _residentFaces)
    if (face) face->gameObject()->SetActive(false);
  size_t next = 0;
  for (const auto& row : ClientData->FurnitureList) {
    // Rows without a resident use up no slot: with residents "", "A", "B" the faces land in slots
    // 0 and 1. Residents beyond the fifth are not shown.
    if (row.ResidentName.empty()) continue;
    if (next >= _residentFaces.size()) break;
    if (engine::ui::Image* face = _residentFaces[next]) {
      face->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, "Housing_" + row.ResidentName));
      face->gameObject()->SetActive(true);
    }
    ++next;
  }
}

void Box_HousingPage::DisableAllUIs() {
  for (engine::GameObject* part :
       {_decoPointUI, _residentUI, _levelLockedUI, _purchaseUI, _selectedBtn, _purchaseBtn, _loadBtn})
    if (part) part->SetActive(false);
}

void Box_HousingPage::WriteState(HousingPageState state) {
  // Writing the name back also replaces an unreadable one: State reads it as NeedPurchase, and
  // PerformNeedPurchase then stores that.
  ClientData->State = HousingPageStateName(state);
  DisableAllUIs();
}

void Box_HousingPage::PerformSelected() {
  WriteState(HousingPageState::Selected);
  for (engine::GameObject* part : {_decoPointUI, _residentUI, _selectedBtn})
    if (part) part->SetActive(true);
}

void Box_HousingPage::PerformSaved() {
  WriteState(HousingPageState::Saved);
  for (engine::GameObject* part : {_decoPointUI, _residentUI, _loadBtn})
    if (part) part->SetActive(true);
}

void Box_HousingPage::PerformNeedPurchase() {
  WriteState(HousingPageState::NeedPurchase);
  for (engine::GameObject* part : {_purchaseUI, _purchaseBtn})
    if (part) part->SetActive(true);
}

void Box_HousingPage::PerformLevelLocked() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Level 10 opens the page and level 9 keeps it locked, as does a missing player record.
  if (player && player->Level >= kReqLevel) {
    Unlocked();
    return;
  }
  WriteState(HousingPageState::LevelLocked);
  if (_levelLockedUI) _levelLockedUI->SetActive(true);
}

void Box_HousingPage::Unlocked() {
  // Sets only the house and wallpapers; the row's FurnitureList stays as it is, and the faces are
  // redrawn from it.
  InitSavedData();
  SetResidentFace();
  PerformSaved();
}

void Box_HousingPage::InitSavedData() {
  ClientData->PlayerHouseName = HousingPageStore::kDefaultHouse;
  ClientData->RoomWallPaperList.assign(4, HousingPageStore::kDefaultWallPaper);
}

Popup_HousingPage* Box_HousingPage::PagePopup() {
  if (!_housingPagePopup) _housingPagePopup = gameObject()->GetComponentInParent<Popup_HousingPage>();
  return _housingPagePopup.Get();
}

void Box_HousingPage::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (Popup_HousingPage* popup = PagePopup()) popup->ShowConfirmPopup(this);
}
