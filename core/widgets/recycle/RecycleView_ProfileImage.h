#pragma once
// The profile-picture popup's list of pictures.
#include "core/widgets/recycle/RecycleView_ProfileList.h"

namespace Demo {

class RecycleView_ProfileImage : public RecycleView_ProfileList {};

}  // namespace Demo
