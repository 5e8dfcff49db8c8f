#include "data/handlers/GuestDataHandler.h"
