#pragma once
// The layout-page popup ("HousingPage"): one entry per stored page, read from the page store each
// time it opens. Loading a page replaces the town's arrangement under an ink transition: the town
// cleared, the page's wallpapers and house set, the residents sent out, the page's rows placed
// (never more copies of a furniture than the player owns; copies no longer placed go back to the
// inventory), missions and decoration points updated, everything saved. Pages are saved locally
// after a load, a purchase and when the popup closes.
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "state/records/Json_Client_HousingPage.h"
#include "state/records/RecordList.h"

class Box_HousingPage;

class Popup_HousingPage : public SystemPopup {
 public:
  Popup_HousingPage() : SystemPopup("HousingPage") {}

  void OnEnable() override;

  void ShowConfirmPopup(Box_HousingPage* box);
  void LoadPage(Box_HousingPage* box);
  void PurchasePage(Box_HousingPage* box);
  void ClearCurrentFurniture();
  void SetWallPapers(const Json_Client_HousingPage& data);
  void ChangeHouse(const std::string& playerHouseName);
  void ExitAllResidents();
  void LoadFurnitureList(const Json_Client_HousingPage& data);
  void UpdateMissionsAndPoints();
  void SaveData();
  void CreateBox() {}
  void ForcedHide() override;

  // The pages of the open popup, in store order.
  const RecordList<Json_Client_HousingPage>& Pages() const { return _pages; }
  const std::vector<Box_HousingPage*>& BoxList() const { return _boxList; }

  static void Register();

  engine::GameObject* _content = nullptr;

 protected:
  void OnHide() override;
  void OnHideEffects() override;

 private:
  Box_HousingPage* GetBox();

  RecordList<Json_Client_HousingPage> _pages;
  std::vector<Box_HousingPage*> _boxList;
};
