#include "data/handlers/CookwareDataHandler.h"
