#include "data/handlers/MergeDataHandler.h"
