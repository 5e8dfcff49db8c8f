#pragma once
// The shop's costume tab "Customize": nine slots, slot 0 the advert slot (its costume given for an
// advert once per rotation), slots 1 to 8 sold for diamonds through "Shop_Buy_Customize". The
// slots hold costumes the player may buy (level reached, not owned, diamonds, no set), shuffled,
// drawn when the tab is first built with unset slots and at every rotation.
#include <vector>

#include "shop/popup/ShopPanel.h"

class Box_Shop_Customize;
class ShopRotationController_Customize;

class ShopCostumePanel : public ShopPanel {
 public:
  static constexpr const char* kObjectName = "ShopCostumePanel";
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Shop/Panels/Costume Panel";
  static constexpr int kSlots = 9;

  Box_Shop_Customize* _Ad_Customize = nullptr;
  ShopRotationController_Customize* _customizeRotationController = nullptr;
  engine::GameObject* _costumeContent = nullptr;
  engine::GameObject* _emptyNotice = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void CreateBox();
  void DrawNumber();
  // Draws the slots' costumes anew from the available ones (false: none is available), saved.
  static bool DrawSlots();
  // A rotation with no costume shop on screen: the advert slot back, new costumes, the rotation's
  // wait started again; saved.
  static void RotateSlots();
  void SetBox();
  void UpdateBox();
  void Rotation_Customize();
  void ShowPopup_Rotation_Customize();
  void SelectItemBox_Customize(Box_Shop_Customize* box);
  void Complete_ViewAd_Customize(Box_Shop_Customize* box);
  void OnCheckInPossession_Customize();

  Box_Shop_Customize* curBox_Customize() const { return _curBox_Customize; }
  const std::vector<Box_Shop_Customize*>& Boxes() const { return _boxList_Customize; }
  // The costume panel of the open shop, if its tab was built.
  static ShopCostumePanel* Current();

  static void Register();

 private:
  Box_Shop_Customize* _curBox_Customize = nullptr;
  std::vector<Box_Shop_Customize*> _boxList_Customize;
};
