#pragma once
// Whether the registry runs against the development server: every developer tool checks it
// inside itself and does nothing otherwise.
#include "core/Managers.h"

namespace devtools {

inline bool IsDevServer() { return Managers::Instance() && Managers::Instance()->IsDevServer; }

}  // namespace devtools
