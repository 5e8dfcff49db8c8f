#include "data/handlers/BonusStatHandler.h"
