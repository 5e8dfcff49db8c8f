#pragma once
// One image cell of the chooser: rows 100 and 101 show the player and the partner as animated
// skeletons, the others their icon.
#include "account/profile/images/ProfileItemBox.h"

class SpineController;

class Box_ProfileImage : public ProfileItemBox {
 public:
  engine::Handle<SpineController> _skeleton;

  void SetWhiteColor() override;
  void SetGrayColor() override;

 protected:
  void ShowPicture() override;
};
