#include "merge/MergeEventManager.h"

void MergeEventManager::Init() {}
