#include "data/handlers/UpgradeDataHandler.h"
