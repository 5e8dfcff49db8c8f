#include "data/handlers/ShopDataHandler.h"
