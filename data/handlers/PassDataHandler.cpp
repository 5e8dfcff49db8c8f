#include "data/handlers/PassDataHandler.h"
