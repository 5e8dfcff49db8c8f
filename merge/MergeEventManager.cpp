#include "merge/MergeEventManager.h"

// First forms: the operations do nothing until their step is built.
void MergeEventManager::Init() {}
