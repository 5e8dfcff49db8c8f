#pragma once
// The profile-picture popup's list of frames.
#include "core/widgets/recycle/RecycleView_ProfileList.h"

namespace Demo {

class RecycleView_ProfileFrame : public RecycleView_ProfileList {};

}  // namespace Demo
