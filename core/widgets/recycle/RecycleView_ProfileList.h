#pragma once
// The profile-picture popup's two lists (frames and pictures; their box views derive from the
// two kinds below): the owner is the scene's "Popup_ProfileImage", which calls Init each time it
// switches between frames and pictures, binding the view to its list again.
#include <memory>
#include <vector>

#include "core/widgets/recycle/RecycleViewAdapter.h"

struct Json_Client_ProfileImage;

namespace Demo {

class RecycleView_ProfileList : public RecycleViewAdapter {
 public:
  std::vector<std::shared_ptr<Json_Client_ProfileImage>> BoxList;

  engine::Component* OwnerPopup() const override { return _profileImagePopup.Get(); }
  engine::Component* ProfileImagePopup() const { return OwnerPopup(); }
  void Init() { Bind(); }

 protected:
  const char* OwnerPopupName() const override { return "Popup_ProfileImage"; }
  void KeepOwnerPopup(engine::Component* popup) override { _profileImagePopup = popup; }

 private:
  engine::Handle<engine::Component> _profileImagePopup;
};

}  // namespace Demo
