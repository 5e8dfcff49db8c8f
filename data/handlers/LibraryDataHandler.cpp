#include "data/handlers/LibraryDataHandler.h"
