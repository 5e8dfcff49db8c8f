#pragma once
// The profile-picture popup's list of pictures (its box view derives from it): its owner is
// the scene's "Popup_ProfileImage", which calls Init each time it switches between frames and
// pictures, binding the view to this list again.
#include <memory>
#include <vector>

#include "core/widgets/recycle/RecycleViewAdapter.h"

struct Json_Client_ProfileImage;

namespace Demo {

class RecycleView_ProfileImage : public RecycleViewAdapter {
 public:
  std::vector<std::shared_ptr<Json_Client_ProfileImage>> BoxList;

  engine::Component* ProfileImagePopup() const { return OwnerPopup(); }
  void Init() { Bind(); }

 protected:
  engine::Component* FindOwnerPopup() const override;
};

}  // namespace Demo
