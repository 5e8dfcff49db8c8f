#include "server/Setting.h"

std::string Setting::language = "English";
