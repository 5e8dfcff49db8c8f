/*
 * Provides an empty Clear, so calling it changes no state.
 */
#include "world/GridManager.h"

void GridManager::Clear() {}
