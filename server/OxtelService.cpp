#include "server/OxtelService.h"

std::vector<ModelList> OxtelService::ModelLists;
std::map<std::string, std::string> OxtelService::DumpLists;
bool OxtelService::newID = false;

// First form until the boot road is built: there is no notice service to ask yet.
void OxtelService::Check_Urgent() {}

void OxtelService::ResetStatics() {
  ModelLists.clear();
  DumpLists.clear();
  newID = false;
}
