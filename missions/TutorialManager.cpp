#include "missions/TutorialManager.h"

// First forms: the operations do nothing until their step is built.
void TutorialManager::Clear() {}
