#pragma once
// One entry of the layout-page popup: the page's name, decoration points and resident faces, and
// the parts and button of its state (in use, saved, to buy, level-locked). The page in use takes
// a snapshot of the town's present arrangement each time the entry is set up; a level-locked page
// opens with the starting house and wallpapers once the player reaches level 10.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "housing/pages/HousingPageState.h"
#include "state/records/Json_Client_HousingPage.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class Popup_HousingPage;

class Box_HousingPage : public engine::Component {
 public:
  static constexpr int kReqLevel = 10;
  static constexpr size_t kFaceSlots = 5;

  template <class V>
  void Visit(V&) {}

  void Init(std::shared_ptr<Json_Client_HousingPage> data);
  void CheckCondition();
  void SetPageName();
  void SetDecoPoint();
  void SetResidentFace();
  void PerformSelected();
  void PerformSaved();
  void PerformNeedPurchase();
  void PerformLevelLocked();
  void Unlocked();
  void InitSavedData();
  // The present arrangement into the page: placement rows, house, the four room wallpapers.
  void SetGarden();
  void SetWallPaper();
  void DisableAllUIs();
  void SetScreenShotImage() {}
  // The entry tap: the page popup's confirmation for this page.
  void OnSelected();

  // The row's state; a state name that is none reads as NeedPurchase.
  HousingPageState State() const;
  int DecoPoint() const { return _decoPoint; }

  std::shared_ptr<Json_Client_HousingPage> ClientData;
  engine::ui::Text* _pageNameTMP = nullptr;
  engine::ui::Text* _decoPointTMP = nullptr;
  engine::GameObject* _decoPointUI = nullptr;
  engine::GameObject* _residentUI = nullptr;
  engine::GameObject* _levelLockedUI = nullptr;
  engine::GameObject* _purchaseUI = nullptr;
  std::array<engine::ui::Image*, kFaceSlots> _residentFaces{};
  engine::GameObject* _selectedBtn = nullptr;
  engine::GameObject* _purchaseBtn = nullptr;
  engine::GameObject* _loadBtn = nullptr;

 private:
  void WriteState(HousingPageState state);
  Popup_HousingPage* PagePopup();

  engine::Handle<Popup_HousingPage> _housingPagePopup;
  int _decoPoint = 0;
};
