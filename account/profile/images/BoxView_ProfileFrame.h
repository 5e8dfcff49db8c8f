#pragma once
// The chooser's frame list (static Type 1), filled as the image list is.
#include "account/profile/images/BoxView_ProfileImage.h"
#include "core/widgets/recycle/RecycleView_ProfileFrame.h"

class BoxView_ProfileFrame : public Demo::RecycleView_ProfileFrame {
 public:
  void SetCategory() { profile_lists::Show(*this, 1); }
  void Enable();
};
