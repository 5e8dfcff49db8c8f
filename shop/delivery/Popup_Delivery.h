#pragma once
// The delivery popup ("Delivery"): the order slots in display order (gift slot 100, fish-coin
// slot 1, diamond slot 2), the selected slot with its open box and order panel, and the delivery
// character beside it. Each opening restores every slot from the records and selects the first
// that takes an order. It closes through the ink transition, never while a slot animates or a
// tutorial runs. The delivery lesson's hooks (Tutorial_00 .. Tutorial_02) point the way inside it;
// the lesson steps reach them by name. "PurchasedDeliverySlot" reloads every slot after the
// server replaced the delivery records.
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/routine/Routine.h"

class DeliveryController;

class Popup_Delivery : public SystemPopup {
 public:
  static constexpr float kTutorialPointDelay = 1.0f;

  Popup_Delivery() : SystemPopup("Delivery") {}

  std::vector<DeliveryController*> _deliveryControllers;
  engine::GameObject* _openBtn = nullptr;
  engine::GameObject* _deliveryBtn = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  void SelectController(DeliveryController* controller);
  void DeselectController();
  void PurchasedDeliverySlot();
  bool IsProcessing() const;
  bool IsHidable() const;
  void Hide() override;
  void ForcedHide() override;
  void Tutorial_00();
  void Tutorial_01();
  void Tutorial_02();

  DeliveryController* Selected() const { return _curDeliveryController; }
  bool TutorialDeliveryable() const { return _tutorialDeliveryable; }
  // Whether the start sequence has restored the slots since this opening.
  bool IsReady() const { return _isReady; }

  static void Register();

 private:
  engine::Routine StartSequence();

  DeliveryController* _curDeliveryController = nullptr;
  bool _tutorialDeliveryable = false;
  bool _isReady = false;
  engine::RoutineHandle _startRoutine;
};
