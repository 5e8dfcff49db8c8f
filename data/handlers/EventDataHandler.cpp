#include "data/handlers/EventDataHandler.h"
