/*
 * Lists the stored pages as entries and carries out loading and buying a page. OnEnable reads the
 * rows into _pages and hands them to reusable boxes, which share those rows and write their state
 * into them. LoadPage first switches the states, then swaps the town's arrangement inside an ink
 * transition, in a fixed order of clearing, wallpapers, house, residents, furniture, missions and
 * saving. SaveData writes the placement rows and the page file, and closing the popup writes the
 * page file again.
 */
#include "housing/pages/Popup_HousingPage.h"

#include <algorithm>
#include <map>
#include <memory>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/widgets/CellReuse.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "housing/HousingManager.h"
#include "housing/ResidentManager.h"
#include "housing/furniture/Furniture.h"
#include "housing/pages/Box_HousingPage.h"
#include "housing/pages/HousingPageStore.h"
#include "housing/pages/Popup_HousingPageConfirm.h"
#include "housing/residents/ResidentController.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/TutorialManager.h"
#include "restaurant/BusStation.h"
#include "restaurant/PurchaserManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "state/records/Json_Client_Player.h"
#include "world/grid/GridManager.h"

void Popup_HousingPage::OnEnable() {
  SystemPopup::OnEnable();
  _isHide = false;
  _pages = HousingPageStore::Load();
  // Boxes from an earlier opening are switched off first, so one that gets no page this time stays
  // hidden and LoadPage skips it.
  for (Box_HousingPage* box : _boxList) box->gameObject()->SetActive(false);
  for (const auto& page : _pages) {
    if (!page) continue;
    Box_HousingPage* box = GetBox();
    box->gameObject()->SetActive(true);
    box->Init(page);
  }
}

Box_HousingPage* Popup_HousingPage::GetBox() {
  return TakeReusableCell(_boxList, [this] {
    using namespace popup_layout;
    const size_t n = _boxList.size();
    // The column comes from n % 2 and the row from n / 2 % 2, so the first four indexes fill a two
    // by two grid: n = 3 gives x = 180 and y = -310.
    engine::GameObject* cell = AddPanel(_content ? _content : gameObject(), "Box_HousingPage_" + std::to_string(n),
                                        {-180.0f + 360.0f * static_cast<float>(n % 2), 310.0f - 620.0f * static_cast<float>(n / 2 % 2)}, {340, 600});
    auto* box = cell->AddComponent<Box_HousingPage>();
    box->_pageNameTMP = AddLabel(cell, "Txt_PageName", {0, 250}, {300, 60});
    box->_decoPointUI = AddPanel(cell, "DecoPoint", {0, 160}, {300, 60});
    box->_decoPointTMP = AddLabel(box->_decoPointUI, "Txt_DecoPoint", {0, 0}, {200, 60});
    box->_residentUI = AddPanel(cell, "Residents", {0, 60}, {300, 80});
    for (size_t i = 0; i < box->_residentFaces.size(); ++i) {
      // Five faces, 60 apart, run from x = -120 to x = 120 and are centred in the panel.
      engine::GameObject* face = AddPanel(box->_residentUI, "Face_" + std::to_string(i),
                                          {-120.0f + 60.0f * static_cast<float>(i), 0}, {56, 56});
      box->_residentFaces[i] = face->AddComponent<engine::ui::Image>();
      face->SetActive(false);
    }
    box->_levelLockedUI = AddPanel(cell, "LevelLocked", {0, -60}, {300, 120});
    AddCodeLabel(box->_levelLockedUI, "Txt_LevelLocked", {0, 0}, {300, 120}, "Housing_PageLevelLocked");
    box->_purchaseUI = AddPanel(cell, "Purchase", {0, -60}, {300, 120});
    engine::Handle<Box_HousingPage> handle(box);
    // The button keeps this callback, so it holds a handle instead of the raw pointer; a tap after
    // the box is gone does nothing.
    auto tap = [handle] {
      if (Box_HousingPage* b = handle.Get()) b->OnSelected();
    };
    // The three buttons share one position and rely on the box to show one at a time. The button
    // of the page in use has an empty action, as there is nothing to load.
    box->_selectedBtn = AddButton(cell, "Btn_Selected", {0, -240}, "Housing_PageInUse", [] {})->gameObject();
    box->_purchaseBtn = AddButton(cell, "Btn_Purchase", {0, -240}, "Housing_PagePurchase", tap)->gameObject();
    box->_loadBtn = AddButton(cell, "Btn_Load", {0, -240}, "Housing_PageLoad", tap)->gameObject();
    // Made after the popup read its labels.
    RefreshLabels(cell);
    return box;
  });
}

void Popup_HousingPage::ShowConfirmPopup(Box_HousingPage* box) {
  if (!box) return;
  if (auto* confirm = Managers::UI().ShowPopup<Popup_HousingPageConfirm>("HousingPageConfirm"))
    confirm->Init(this, box);
}

void Popup_HousingPage::LoadPage(Box_HousingPage* box) {
  if (!box || !box->ClientData) return;
  // At most one page is meant to be in use, so the current one goes back to saved before the new
  // one is marked. Its row keeps the arrangement captured when the popup opened.
  for (Box_HousingPage* entry : _boxList)
    if (entry->gameObject()->activeSelf() && entry->ClientData && entry->State() == HousingPageState::Selected) {
      entry->PerformSaved();
      break;
    }
  box->PerformSelected();
  // The transition runs its callback later, so it works on a copy of the row and reaches the popup
  // through a handle.
  const Json_Client_HousingPage page = *box->ClientData;
  engine::Handle<Popup_HousingPage> self(this);
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [self, page] {
        Popup_HousingPage* popup = self.Get();
        if (!popup || !Managers::Instance()) return;
        // Clearing must come first, since it frees grid cells by the rows that LoadFurnitureList
        // later replaces.
        popup->ClearCurrentFurniture();
        popup->SetWallPapers(page);
        popup->ChangeHouse(page.PlayerHouseName);
        popup->ExitAllResidents();
        popup->LoadFurnitureList(page);
        popup->UpdateMissionsAndPoints();
        popup->SaveData();
      },
      InkSprite::Pattern_14);
}

void Popup_HousingPage::PurchasePage(Box_HousingPage* box) {
  if (!box || !box->ClientData) return;
  // Turns the bought page into a saved one with the starting house and wallpapers; the town itself
  // does not change until the page is loaded.
  box->Unlocked();
  SaveData();
}

void Popup_HousingPage::ClearCurrentFurniture() {
  GridManager& grid = Managers::Grid();
  for (Furniture* furniture : Managers::Housing().GetAllFurnitureList()) {
    if (furniture->ClientData) grid.Vacant(*furniture->ClientData);
    furniture->DisableOnly();
  }
  // Rows on layer -1 are floor tiles, freed here from the placement list in addition to the
  // furniture objects above.
  for (const auto& row : Managers::Data().Client_PlacementFurnitureList)
    if (row && row->Layer == -1) grid.Vacant(*row);
}

void Popup_HousingPage::SetWallPapers(const Json_Client_HousingPage& data) {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  std::string* rooms[] = {&player->RoomWallPaper_01, &player->RoomWallPaper_02, &player->RoomWallPaper_03,
                          &player->RoomWallPaper_04};
  // A page with fewer than four names fills the rest with the starting wallpaper: two names leave
  // rooms 3 and 4 on the default.
  for (size_t i = 0; i < 4; ++i)
    *rooms[i] = HousingPageStore::CheckedWallPaper(
        i < data.RoomWallPaperList.size() ? data.RoomWallPaperList[i] : HousingPageStore::kDefaultWallPaper);
}

void Popup_HousingPage::ChangeHouse(const std::string& playerHouseName) {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  player->House = HousingPageStore::CheckedHouse(playerHouseName);
  // SetWallPapers changed this same player record without saving it, so this save covers the
  // wallpapers too and has to come after them.
  Managers::Data().Save(StorableDataType::Player, false);
  Managers::Housing().ChangeHouse(player->House);
}

void Popup_HousingPage::ExitAllResidents() {
  if (BusStation* stop = Managers::Purchaser().BusStation.Get()) stop->ResidentPassengerClear();
  // Every resident in town leaves at once.
  const std::vector<engine::Handle<ResidentController>> residents = Managers::Resident().InResidenceList;
  for (const auto& handle : residents)
    if (ResidentController* resident = handle.Get()) resident->InstantExit();
}

// Rebuilds the placement list from the page without creating copies, then settles the inventory by
// the difference. With 2 held and 1 placed, 3 are available; a page asking for 4 gets 3, the
// fourth is logged and dropped, and HeldQty becomes 2 + 1 - 3 = 0.
void Popup_HousingPage::LoadFurnitureList(const Json_Client_HousingPage& data) {
  DataManager& store = Managers::Data();
  FurnitureDataHandler& furniture = DataFinder::Furniture();
  auto& list = store.Client_PlacementFurnitureList;
  // The copies the player owns of each name: those in the inventory and those placed now.
  std::map<std::string, int> placedNow, placedNext;
  for (const auto& row : list)
    if (row && row->Layer >= 0) ++placedNow[row->Name];
  RecordList<Json_Client_PlacementFurniture> next;
  for (const Json_Client_PlacementFurniture& row : data.FurnitureList) {
    const auto owned = furniture.FindClientFurnitureBy(row.Name, false);
    // Floor tiles need only be owned; they are not counted and do not touch HeldQty.
    if (row.Layer < 0) {
      if (owned && owned->Owned)
        next.push_back(std::make_shared<Json_Client_PlacementFurniture>(row));
      else
        engine::Debug::LogWarning("[HousingPage] floor tile not owned : " + row.Name);
      continue;
    }
    const int available = (owned && owned->Owned ? std::max(0, owned->HeldQty) : 0) + placedNow[row.Name];
    if (placedNext[row.Name] >= available) {
      engine::Debug::LogWarning("[HousingPage] no copy left to place : " + row.Name);
      continue;
    }
    ++placedNext[row.Name];
    next.push_back(std::make_shared<Json_Client_PlacementFurniture>(row));
  }
  // Joins the names placed before with those placed next, so a furniture that vanishes from the
  // town is returned as well: 2 placed before and 0 after adds 2 to HeldQty.
  std::map<std::string, int> names = placedNow;
  names.insert(placedNext.begin(), placedNext.end());
  for (const auto& [name, count] : names) {
    (void)count;
    if (const auto owned = furniture.FindClientFurnitureBy(name, false))
      owned->HeldQty += placedNow[name] - placedNext[name];
  }
  // list refers to the store's own list, so this puts the new arrangement in force; the calls
  // below must follow it.
  list = std::move(next);
  store.Save(StorableDataType::Furniture, false);
  Managers::Housing().LoadFurniture();
  Managers::UI().SendToOpenPopup("ResidentHousing", "UpdateBox");
}

void Popup_HousingPage::UpdateMissionsAndPoints() {
  DataManager& store = Managers::Data();
  // Straight to the level-up missions: the other receivers keep the highest count reached.
  Managers::LevelUpMission().UpdateAccumulationMissionCount(
      "Deploy_Furniture", static_cast<int32_t>(store.Client_PlacementFurnitureList.size()), true);
  store.Check_DecoPoint();
}

void Popup_HousingPage::SaveData() {
  Managers::Data().Save(StorableDataType::PlacementFurniture, false);
  HousingPageStore::Save(_pages);
}

void Popup_HousingPage::OnHide() {
  PlayButtonSound();
  // The sound plays even when the tutorial check then keeps the popup open.
  if (Managers::Tutorial().ShowWarningIconIfTutorial()) Hide();
}

void Popup_HousingPage::OnHideEffects() { HousingPageStore::Save(_pages); }

void Popup_HousingPage::ForcedHide() {
  // Saves before the base class closes the popup, so states changed while it was open are kept on
  // this way out too.
  HousingPageStore::Save(_pages);
  SystemPopup::ForcedHide();
}

void Popup_HousingPage::Register() {
  PopupFacility::RegisterFactory("Popup_HousingPage", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("HousingPage", {1080, 1440});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_HousingPage>();
    popup->_content = AddPanel(layout.container, "Content", {0, -40}, {1040, 1260});
    AddButton(layout.container, "Btn_Close", {400, 660}, "Close", OnPopup(root, &Popup_HousingPage::OnHide));
    return std::move(layout.root);
  });
}
