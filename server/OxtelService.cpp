#include "server/OxtelService.h"

#include "engine/log/Debug.h"

std::vector<ModelList> OxtelService::ModelLists;
std::map<std::string, std::string> OxtelService::DumpLists;
bool OxtelService::newID = false;
std::map<std::string, std::string> OxtelService::codeDict;

// First form until the boot road is built: there is no notice service to ask yet.
void OxtelService::Check_Urgent() {}

void OxtelService::StopDumpLoad() { engine::Debug::LogError("[DumpLoad] Stop!"); }

void OxtelService::ResetStatics() {
  ModelLists.clear();
  DumpLists.clear();
  newID = false;
  codeDict.clear();
}
