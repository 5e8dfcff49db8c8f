#pragma once
// The client of the maker's service gate and the middle and end of the boot road:
//   Init -> "gate/info" -> display texts (cache or "gate/locale/get") -> terms of use -> version
//   -> maintenance -> Login (platform sign-in, "auth/login") -> OXUserCheck ("user/check")
//   -> tables, "player/info", "util/time" -> table wait -> device check -> StartDumpLoad
//   -> record wait -> whole upload -> OnDumpSuccess (Managers::GameInit).
// Each step starts the next only on success; a failure ends the road with a popup. It also keeps
// the facts the rest of the game reads later (display texts, value map, record and table version
// lists, single values, time offset) and is the one entry of the server error popup.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/CompanionRecords.h"
#include "data/model/ModelList.h"
#include "engine/routine/Routine.h"

class Response;

struct Server {
  std::string code;
  int32_t idx = 0;
  std::string game_url;
  int32_t state = 0;

  template <class V>
  void Visit(V& v) {
    v("code", code);
    v("idx", idx);
    v("game_url", game_url);
    v("state", state);
  }
};

struct Provider {
  std::string limit_version;
  std::string update_url;
  std::string provider;
  std::string recom_version;

  template <class V>
  void Visit(V& v) {
    v("limit_version", limit_version);
    v("update_url", update_url);
    v("provider", provider);
    v("recom_version", recom_version);
  }
};

struct Message {
  std::string stop_title;
  std::string stop_message;
  std::string notice_title;
  std::string notice_message;
  std::string stop_link;

  template <class V>
  void Visit(V& v) {
    v("stop_title", stop_title);
    v("stop_message", stop_message);
    v("notice_title", notice_title);
    v("notice_message", notice_message);
    v("stop_link", stop_link);
  }
};

struct Locale {
  std::string locale;    // a lower-case language name such as "korean"
  std::string checksum;  // a decimal 64-bit integer

  template <class V>
  void Visit(V& v) {
    v("locale", locale);
    v("checksum", checksum);
  }
};

// The gate's answer ("gate/info"), as kept and as written to "ServiceData.json".
struct ServiceData {
  bool is_master = false;
  Provider provider;
  Server server;
  Message message;
  std::vector<Locale> locale;
  std::map<std::string, std::string> value;
  std::optional<std::string> aid_type;  // "aifa" or "andi" once the advertising id was read
  std::optional<std::string> aid;
  int64_t offset = 0;  // hours, from "util/time"

  template <class V>
  void Visit(V& v) {
    v("is_master", is_master);
    v("provider", provider);
    v("server", server);
    v("message", message);
    v("locale", locale);
    v("value", value);
    v("aid_type", aid_type);
    v("aid", aid);
    v("offset", offset);
  }
};

// The display-text cache "/LocaleData/LocaleData.json".
struct ClientLocale {
  std::string checksum;
  std::map<std::string, std::string> codeDict;

  template <class V>
  void Visit(V& v) {
    v("checksum", checksum);
    v("codeDict", codeDict);
  }
};

class OxtelService {
 public:
  // ---- kept facts (for the whole run)
  static std::string client_key;
  static ::ServiceData ServiceData;
  static std::map<std::string, std::string> codeDict;
  static int64_t clientChecksum;
  static int64_t serverChecksum;
  static std::string clientLocaleData;
  static std::string cleint_version;
  // Record server key -> version (unix seconds as decimal text).
  static std::map<std::string, std::string> DumpLists;
  static std::map<std::string, std::string> DataSingleList;
  // The table list of the last "model/list" reply, in the server's order.
  static std::vector<ModelList> ModelLists;
  // The account on this device changed at this sign-in.
  static bool newID;
  static bool _isInit;
  static std::vector<Json_ForbiddenWord> _forbiddenList;
  static std::string ErrorMessage;
  // The service language (a locale code of the gate, or "English").
  static std::string Language;
  // "Quit" once an error has ended the run.
  static std::string GameState;

  // Files under the persistent data folder.
  static constexpr const char* kServiceDataFolder = "/ServiceData/";
  static constexpr const char* kServiceDataFile = "ServiceData.json";
  static constexpr const char* kLocaleFolder = "/LocaleData/";
  static constexpr const char* kLocaleFile = "LocaleData.json";
  static std::string LocaleCachePath();
  static std::string ServiceDataPath();

  // ---- the gate
  static void Init();
  static void GetOXData();
  static void SuccessGetOXData(const Response& res);
  static void SetLocalLocale();
  static void CheckLocale();
  static void GetOXLocale();
  static void SuccessGetOXLocale(const Response& res);
  // Lines of a code, "||" and a text: each replaces or adds its code in codeDict. Returns the
  // number of lines taken in.
  static std::size_t LocaleDataSet(std::string_view clientLocaleData);
  static void SetLanguage(const std::string& lang);
  static void CheckGameVersion();
  static void CheckServer();
  static void ShowCheckServer();
  static void Login();
  static void MakeNetworkData(const std::string& uid);
  static void SetForbideenList();

  // ---- errors
  static void CheckError(int status);
  static void ShowErrorPopup(int status);

  // ---- notices, coupons, review
  static void Check_Urgent();
  static bool Check_Couponable();
  static void RequestReview();
  // Major, minor, patch of a version text (missing or unreadable parts read as 0); negative when
  // a is lower than b, 0 when equal.
  static int CompareVersion(std::string_view a, std::string_view b);

  // ---- start-up loading after sign-in
  static void OXUserCheck();
  static void SetTrackingUidInfo();
  static void GetOffsetTime();
  static void SuccessOffsetTime(const Response& res);
  static engine::Routine WaitForModelLoadComplete(float timeout, float interval);
  static void StartDumpLoad();
  static engine::Routine WaitForDumpLoadComplete(float timeout, float interval);
  // Stops the record wait (error log "[DumpLoad] Stop!"): no upload, no hand-over, no time-out.
  static void StopDumpLoad();
  static void OnDumpSuccess();

  // Resets the kept facts (a new run).
  static void ResetStatics();
};
