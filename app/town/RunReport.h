#pragma once
// What a headless run shows a person: every request with its status, the analytics events, the
// popups shown, the scene changes and the saves, stamped with the simulated time.
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace town {

class RunReport {
 public:
  RunReport() = default;
  ~RunReport();
  RunReport(const RunReport&) = delete;
  RunReport& operator=(const RunReport&) = delete;

  // Starts watching the current host (requests, scenes, logs).
  void Attach();
  void Detach();
  // Keeps the registry's fault lines from now on: a call by name whose argument does not fit ("Call
  // mismatch: ...") and a type registered twice ("Type registered twice: ..."). Each fails the run.
  void WatchRegistry();
  void StopWatchingRegistry();
  const std::vector<std::string>& registryFaults() const { return registryFaults_; }
  // Polls what has no event of its own (analytics, popups); call once per frame.
  void Poll();
  void Section(const std::string& title);
  void Note(const std::string& text);
  // A line of the town at work.
  void Town(const std::string& text);
  // Dump files and the version table as they stand in the data folder, and the files the run replaced.
  void PrintSaves(const std::string& dataPath);
  void PrintSummary();
  void SetEchoLog(bool echo) { echoLog_ = echo; }

  int requests() const { return requests_; }
  int failedRequests() const { return failed_; }
  // The popups shown so far, in the order they showed (a popup shown again is named again).
  const std::vector<std::string>& popupsShown() const { return popupsShown_; }
  // Record uploads ("data/dump/save") that the server accepted.
  int acceptedUploads() const { return acceptedUploads_; }

 private:
  void Line(const char* kind, const std::string& text);
  std::size_t analyticsSeen_ = 0;
  std::set<std::string> visiblePopups_;
  std::vector<std::string> popupsShown_;
  std::vector<std::string> scenes_;
  std::vector<std::string> registryFaults_;
  bool watchingRegistry_ = false;
  std::function<void(const std::string&)> previousObserver_;  // restored when the watch stops
  int requests_ = 0;
  int failed_ = 0;
  int acceptedUploads_ = 0;
  int errors_ = 0;
  bool echoLog_ = false;
};

}  // namespace town
