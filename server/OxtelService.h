#pragma once
// The facts kept from the service gate. The gate calls come with the boot step.
#include <map>
#include <string>
#include <vector>

#include "data/model/ModelList.h"

class OxtelService {
 public:
  // The table list of the last "model/list" reply, in the server's order.
  static std::vector<ModelList> ModelLists;
  // Record server key -> version (unix seconds as decimal text).
  static std::map<std::string, std::string> DumpLists;
  // The account was created at this sign-in.
  static bool newID;
  // Display texts of the current language by text code.
  static std::map<std::string, std::string> codeDict;

  // The service language ("English" when the gate has no texts for the chosen one).
  static std::string Language;
  // Sets the service language. (First form: the gate's locale list comes with the boot step, so
  // every language is taken as it is.)
  static void SetLanguage(const std::string& lang);
  // Downloads the display texts of the service language. (First form until the boot step.)
  static void GetOXLocale();

  // Requests the current urgent notice; nothing waits for the answer.
  static void Check_Urgent();
  // The server error entry: logs "[Error] Checkerror {0}" with the status and shows the error
  // popup. First form: the popup "CheckError" itself (its texts and quit rules) comes with the
  // boot step; here it is opened and handed the status through its Init.
  static void CheckError(int status);
  static void ShowErrorPopup(int status);
  // Stops the start-up wait for the record loads (error log "[DumpLoad] Stop!"). First form: the
  // record wait comes with the boot step, so only the log line is written.
  static void StopDumpLoad();
  // Resets the kept facts (a new run).
  static void ResetStatics();
};
