#pragma once
// The salesman's sale popup ("Salesman"): the stay's countdown and his three goods, one per sale
// slot, by his sale type; an expel button sends him away. Closing returns him to what he did.
// The reveal's confirm tells it (operation "CheckOwnedSelectedBox") to show the bought slot sold.
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "core/ICustomUpdate.h"
#include "engine/core/HandleJson.h"
#include "shop/salesman/SalesmanType.h"

class Box_Salesman;

namespace engine::ui {
class Text;
}  // namespace engine::ui

class Popup_Salesman : public SystemPopup, public ICustomUpdate {
 public:
  Popup_Salesman() : SystemPopup("Salesman") {}

  std::vector<Box_Salesman*> _boxLists;
  engine::ui::Text* _remainingTimeTMP = nullptr;
  engine::Handle<Box_Salesman> SelectedBox;
  SalesmanType CurType = SalesmanType::Salesman_001;

  void OnEnable() override;
  void OnDisable() override;

  void Init(const std::string& type);
  void SetCustomize();
  void SetFurniture();
  void SetItem();
  void Expel();
  void ForcedHide() override;
  void CustomUpdate() override;
  void CheckOwnedSelectedBox();

  static void Register();

 protected:
  // Camera focus cleared, the salesman back to what he did.
  void OnHideEffects() override;
};
