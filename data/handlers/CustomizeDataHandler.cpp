#include "data/handlers/CustomizeDataHandler.h"
