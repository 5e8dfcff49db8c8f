#include "server/OxtelService.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"

std::vector<ModelList> OxtelService::ModelLists;
std::map<std::string, std::string> OxtelService::DumpLists;
bool OxtelService::newID = false;
std::map<std::string, std::string> OxtelService::codeDict;
std::string OxtelService::Language = "English";

// First form until the boot road is built: there is no notice service to ask yet.
void OxtelService::Check_Urgent() {}

void OxtelService::CheckError(int status) {
  engine::Debug::Log("[Error] Checkerror " + engine::text::FormatInt(status));
  ShowErrorPopup(status);
}

void OxtelService::ShowErrorPopup(int status) {
  // Before the registry exists there is no screen to show it on.
  if (!Managers::Instance()) return;
  Managers::UI().ShowPopup("CheckError", [status] {
    if (!Managers::Instance()) return;
    SendPopupInit(Managers::UI().Popups().Instance("Popup_CheckError"), static_cast<int>(status));
  });
}

void OxtelService::StopDumpLoad() { engine::Debug::LogError("[DumpLoad] Stop!"); }

void OxtelService::ResetStatics() {
  ModelLists.clear();
  DumpLists.clear();
  newID = false;
  codeDict.clear();
  Language = "English";
}

void OxtelService::SetLanguage(const std::string& lang) { Language = lang; }

void OxtelService::GetOXLocale() {}
