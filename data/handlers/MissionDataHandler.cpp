#include "data/handlers/MissionDataHandler.h"
