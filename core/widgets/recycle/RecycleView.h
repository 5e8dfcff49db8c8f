#pragma once
// The housing popup's furniture lists (the furniture and floor-paint box views derive from it):
// its owner is the housing popup registered in HousingManager.
#include <memory>
#include <vector>

#include "core/widgets/recycle/RecycleViewAdapter.h"

struct Json_Client_Furniture;

namespace Demo {

class RecycleView : public RecycleViewAdapter {
 public:
  std::vector<std::shared_ptr<Json_Client_Furniture>> BoxList;

  engine::Component* OwnerPopup() const override { return _housingPopup.Get(); }
  engine::Component* HousingPopup() const { return OwnerPopup(); }
  // Brings the row of _target into view; each box view has its own way.
  virtual void GotoBox(std::shared_ptr<Json_Client_Furniture> _target) { (void)_target; }

 protected:
  engine::Component* FindOwnerPopup() const override;
  void KeepOwnerPopup(engine::Component* popup) override { _housingPopup = popup; }

 private:
  engine::Handle<engine::Component> _housingPopup;
};

}  // namespace Demo
