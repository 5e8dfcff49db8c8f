#pragma once
// The shop's "SpecialSale" tab: inventory items at a discount of 10, 30, 50 or 70 %, bought with
// diamonds once per rotation (one box may be the advert box, given for an advert). The offers are
// the player's ShopSpecialSale rows, box i showing row i; they are drawn the first time the tab
// opens (while a row still holds its "Slot" placeholder) and again at every rotation. A pool
// smaller than the rows fills the boxes it can; the rest show as sold.
#include <string>
#include <vector>

#include "shop/popup/ShopPanel.h"
#include "state/records/RecordList.h"

class Box_SpecialSale;
class ShopRotationController_SpecialSale;
struct Json_Model_PlayerInventory;
struct Json_Client_ShopSpecialSale;

class ShopSpecialSalePanel : public ShopPanel {
 public:
  static constexpr const char* kObjectName = "ShopSpecialSalePanel";
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Shop/Panels/SpecialSale Panel";

  std::vector<Box_SpecialSale*> _boxList;
  ShopRotationController_SpecialSale* _rotationController = nullptr;

  void Awake() override;
  void Init();
  void CheckFirstDraw();
  void DrawSpecialSale();
  void Init_Box();

  // Draws new offers into rows (the live ones or a copy for the server).
  static void DrawOffers(const RecordList<Json_Client_ShopSpecialSale>& rows);
  // The live rows take the offers of drawn, row by row, and are saved.
  static void TakeOffers(const RecordList<Json_Client_ShopSpecialSale>& drawn);

  // The inventory rows the sale draws from: below 500, without the currencies 100, 101, 102, 104,
  // 106 and 107.
  static std::vector<Json_Model_PlayerInventory> Pool();

  static void Register();
};
