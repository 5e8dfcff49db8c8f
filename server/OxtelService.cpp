#include "server/OxtelService.h"

// First form until the boot road is built: there is no notice service to ask yet.
void OxtelService::Check_Urgent() {}
