#pragma once
// One costume preset cell of the customisation popup. The number label shows the position + 1,
// or the position - 2 for a package preset (Type 2). A locked diamond preset (Type 1) shows its
// price instead of the number; a locked package preset shows the package badge, or, when the
// preset with the Index one lower is also a locked package preset, the package lock: then the
// cell ignores taps.
//
// A tap: an open preset is put on; a locked diamond preset opens "CustomizeSlotPurchase" when the
// diamonds suffice (else the shortage popup); a locked package preset opens "IAPPurchase" with its
// shop package and PurchaseComplete as the completion.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Json_Model_CustomizeSlot.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

struct Json_Client_CustomizeSlot;

namespace engine::ui {
class Image;
class Text;
}

class Box_CustomizeSlot : public engine::Component {
 public:
  static constexpr int kSelectedSprite = 2;
  static constexpr int kUnselectedSprite = 4;
  static constexpr int kUnselectedPackageSprite = 5;

  std::vector<std::string> _boxSprites;
  engine::ui::Image* _boxImage = nullptr;
  engine::ui::Text* _slotNumTMP = nullptr;
  engine::GameObject* _dia = nullptr;
  engine::ui::Text* _diaPriceTMP = nullptr;
  engine::GameObject* _iapPurchase = nullptr;
  engine::GameObject* _iapPurchaseLock = nullptr;
  engine::Handle<engine::GameObject> _customizePopup;

  static Box_CustomizeSlot* Make(engine::GameObject* parent, std::string name, engine::GameObject* popup);

  void Init(std::shared_ptr<Json_Client_CustomizeSlot> data, int num);
  void Selected();
  void Deselected();
  void OnSelect();
  // A package opened this preset.
  void PurchaseComplete();

  const std::shared_ptr<Json_Client_CustomizeSlot>& ClientData() const { return _clientData; }
  const Json_Model_CustomizeSlot& ModelData() const { return _modelData; }
  int SlotNum() const { return _slotNum; }
  bool IsIAPSlot() const { return _isIAPSlot; }
  bool IsIAPLock() const { return _isIAPLock; }
  bool IsSelected() const { return _isSelected; }

 private:
  std::shared_ptr<Json_Client_CustomizeSlot> _clientData;
  Json_Model_CustomizeSlot _modelData;
  int _slotNum = 0;
  bool _isIAPSlot = false;
  bool _isSelected = false;
  bool _isIAPLock = false;
};
