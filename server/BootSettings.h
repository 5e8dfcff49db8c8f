#pragma once
// The build's boot settings: whether the development or the live servers are used, the client
// keys, the service gate's and the reward site's addresses per server, the country look-up's
// address, the two network-time hosts, the terms and privacy pages, the HTTP time-outs, the support
// mail's address, the community chat's link and the developers' test scene. Nothing of this is compiled
// in: the settings come from the content file "settings.json", over which a file given on the
// command line may be read (the members it names replace the content's).
//
//   BootSettings::Load();                      // content/settings.json
//   BootSettings::Load("/tmp/local.json");     // content/settings.json, then /tmp/local.json
//
// The title screen starts the boot only once settings are loaded in the host.
#include <string>
#include <string_view>

struct BootServerPair {
  std::string development;
  std::string live;

  const std::string& For(bool devServer) const { return devServer ? development : live; }
  template <class V>
  void Visit(V& v) {
    v("development", development);
    v("live", live);
  }
};

struct BootClientKeys {
  std::string prerelease;  // held until the gate step picks the server's key
  std::string development;
  std::string live;

  template <class V>
  void Visit(V& v) {
    v("prerelease", prerelease);
    v("development", development);
    v("live", live);
  }
};

struct BootNtpHost {
  std::string host;
  int port = 123;

  template <class V>
  void Visit(V& v) {
    v("host", host);
    v("port", port);
  }
};

struct BootNtp {
  BootNtpHost first;   // asked first, and after an even number of failures
  BootNtpHost second;  // asked after an odd number of failures
  int receiveTimeoutMilliseconds = 1000;

  template <class V>
  void Visit(V& v) {
    v("first", first);
    v("second", second);
    v("receiveTimeoutMilliseconds", receiveTimeoutMilliseconds);
  }
};

// The HTTP client's time-outs: for the connection, and for a connected exchange that receives
// nothing (it then fails with status 0, as a server that is down does).
struct BootHttp {
  int connectTimeoutMilliseconds = 10000;
  int lowSpeedTimeSeconds = 30;

  template <class V>
  void Visit(V& v) {
    v("connectTimeoutMilliseconds", connectTimeoutMilliseconds);
    v("lowSpeedTimeSeconds", lowSpeedTimeSeconds);
  }
};

// One page in Korean and in English.
struct BootPage {
  std::string korean;
  std::string english;

  const std::string& For(std::string_view language) const;
  template <class V>
  void Visit(V& v) {
    v("korean", korean);
    v("english", english);
  }
};

struct BootPages {
  BootPage terms;
  BootPage privacy;

  template <class V>
  void Visit(V& v) {
    v("terms", terms);
    v("privacy", privacy);
  }
};

struct BootSettingsData {
  bool development = true;
  BootClientKeys clientKey;
  BootServerPair serviceGate;  // addresses ending in "/ox/"
  BootServerPair reward;
  std::string geolocation;     // base address; the look-up asks its "json" path
  BootNtp ntp;
  BootPages pages;
  BootHttp http;
  std::string supportAddress;  // the support mail's recipient
  std::string communityLink;   // the community chat's invite link, opened in the browser
  BootServerPair testScene;    // the developers' test scene the build lists; never one for live

  template <class V>
  void Visit(V& v) {
    v("development", development);
    v("clientKey", clientKey);
    v("serviceGate", serviceGate);
    v("reward", reward);
    v("geolocation", geolocation);
    v("ntp", ntp);
    v("pages", pages);
    v("http", http);
    v("supportAddress", supportAddress);
    v("communityLink", communityLink);
    v("testScene", testScene);
  }
};

class BootSettings {
 public:
  static constexpr const char* kContentFile = "settings.json";

  // Reads content/settings.json and, when overridePath is given, that file over it; then applies
  // them. False (nothing applied, the reason in error) when a file is missing, not JSON, names
  // members the settings do not have, or the chosen server lacks its gate address, client key or
  // country look-up address.
  static bool Load(const std::string& overridePath = {}, std::string* error = nullptr);
  // Reads settings text over base; false with the reason as above.
  static bool ReadOver(std::string_view text, BootSettingsData& base, std::string* error = nullptr);
  // Empty when the settings can boot, else what is missing.
  static std::string Validate(const BootSettingsData& settings);
  // Makes the settings the host's: sites, network-time hosts, HTTP time-outs, the pre-release
  // client key, and the built scenes (the test scene only on the development server).
  static void Apply(const BootSettingsData& settings);

  static bool IsLoaded();
  static const BootSettingsData& Get();
};
