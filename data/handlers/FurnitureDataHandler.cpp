#include "data/handlers/FurnitureDataHandler.h"
