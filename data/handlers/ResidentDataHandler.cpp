#include "data/handlers/ResidentDataHandler.h"
