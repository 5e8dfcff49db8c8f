#include "data/handlers/RemodelingDataHandler.h"
