#pragma once
// One frame cell of the chooser: the frame's icon at 0.7 scale.
#include "account/profile/images/ProfileItemBox.h"

class Box_ProfileFrame : public ProfileItemBox {
 protected:
  void ShowPicture() override;
};
