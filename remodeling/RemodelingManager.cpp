#include "remodeling/RemodelingManager.h"

void RemodelingManager::Clear() {}

void RemodelingManager::UpdateEventMission(std::string_view, int32_t, bool) {}
