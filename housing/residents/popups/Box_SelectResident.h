#pragma once
// One applicant slot in the applicant list: the panel of the slot's state (locked with its price,
// the applicant's figure, name and level, empty, or the cool-down time following the second
// tick) and the operations its buttons call.
#include <cstdint>
#include <memory>
#include <string>

#include "data/model/Json_Model_Resident.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CostumeController;
class Popup_SelectResident;
struct Json_Client_Resident;
struct Json_Client_ResidentSlot;
enum class ResidentSlotState : int32_t;
namespace engine::ui {
class Text;
}

class Box_SelectResident : public engine::Component {
 public:
  static constexpr int32_t kSlotPrice = 500;

  template <class V>
  void Visit(V&) {}

  // The layout's parts (made by Create).
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _levelTMP = nullptr;
  engine::ui::Text* _coolTimeTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::GameObject* _lockedPanel = nullptr;
  engine::GameObject* _opendPanel = nullptr;
  engine::GameObject* _noresidentPanel = nullptr;
  engine::GameObject* _coolTimePanel = nullptr;
  engine::GameObject* InviteBtn = nullptr;
  engine::Handle<CostumeController> _figure;

  // A box with its panels and buttons under parent.
  static Box_SelectResident* Create(engine::GameObject* parent, int index);

  void OnDestroy() override;

  const Json_Model_Resident& ModelData() const { return _model_resideint; }
  const std::shared_ptr<Json_Client_Resident>& ClientData() const { return _client_resident; }
  const std::shared_ptr<Json_Client_ResidentSlot>& SlotData() const { return _slotData; }
  int32_t Price() const { return _price; }
  // The state last shown.
  ResidentSlotState ShownState() const;

  void Init(std::shared_ptr<Json_Client_ResidentSlot> slot);
  void UpdateData();
  void CheckCondition();
  void SetLocked();
  void SetOpend();
  void SetNoResident();
  void SetDuringCoolTime();
  std::string GetTimerText() const;
  void UpdateCoolTimeText();

  void TrySlotPurchasePopup();
  void ShowInvitePopup();
  void OnSetOpend();
  void ShowADPopup();
  void SetOpened();
  void SetCoolTime();
  void SetTime(int32_t seconds);

 private:
  void HidePanels();
  void FollowTick(bool follow);
  Popup_SelectResident* Popup();

  Json_Model_Resident _model_resideint;
  std::shared_ptr<Json_Client_Resident> _client_resident;
  std::shared_ptr<Json_Client_ResidentSlot> _slotData;
  engine::Handle<Popup_SelectResident> _selectResidentPopup;
  int32_t _state = 0;
  int32_t _price = 0;
  bool _following = false;
};
