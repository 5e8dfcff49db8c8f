#pragma once
// A tab button of the profile popup; its looks are Category's.
#include "core/widgets/Category.h"

class ProfileCategory : public Category {};
