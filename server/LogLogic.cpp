/*
 * Sends client log entries to the game server and turns selected failure codes into an error
 * popup; the other functions write to the local log or serialize an entry.
 */
#include "server/LogLogic.h"

#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "server/OxtelService.h"
#include "server/http/HttpManager.h"

std::string LogData::ToJson() const { return engine::json::ToJson(*this); }

// Returns at once; the outcome arrives later in the lambda, and the caller is not told of it.
void LogLogic::ClientLogSave(const std::string& type, const std::string& value,
                             const std::optional<std::string>& data) {
  HttpManager::Request("log/client", HttpManager::MakeParam("type", type, "value", value, "user_data", data), true,
                       [](const Response& res) {
                         if (res.Success) SuccessClientLog(res);
                         else CheckError(res.StatusCode);
                       });
}

void LogLogic::SuccessClientLog(const Response& res) { Log::Info("Success Log", res.Json); }

void LogLogic::CheckError(int status) {
  // Other codes are dropped silently: 503 shows the popup, while 500 shows and logs nothing here.
  if (status == 401 || status == 403 || status == 409 || status == 503) OxtelService::ShowErrorPopup(status);
}

void LogLogic::LogEditor(const std::string& msg) { engine::Debug::Log(msg); }
