#include "account/MailLogic.h"

#include <string>
#include <vector>

#include "account/MailManager.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/host/Application.h"
#include "engine/net/Http.h"
#include "engine/platform/DeviceInfo.h"
#include "server/AuthLogic.h"
#include "server/BootSettings.h"
#include "server/OxtelService.h"
#include "server/Setting.h"
#include "server/http/HttpManager.h"
#include "state/records/Json_Client_Player.h"

namespace {

bool DevServer(const char* call) {
  Managers* registry = Managers::Instance();
  if (registry && registry->IsDevServer) return true;
  Log::Warning(std::string("[Mail] ") + call + " is only for the development server");
  return false;
}

void Fail(const Response& res) { OxtelService::CheckError(res.StatusCode); }

}  // namespace

void MailLogic::MailList() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  std::string language = Setting::GetLanguageToUpper(player ? player->Language : Setting::language);
  if (language.empty()) language = "English";
  HttpManager::Request("mail/list", HttpManager::MakeParam("language", language), true, [](const Response& res) {
    if (res.Success)
      SuccessMailList(res);
    else
      Fail(res);
  });
}

void MailLogic::SuccessMailList(const Response& res) {
  if (!Managers::Instance()) return;
  Log::Info("Success", res.Json);
  std::vector<Mail> mails;
  const engine::json::In list = res.Json["mail"];
  for (std::size_t i = 0; list.IsArray() && i < list.Size(); ++i) {
    Mail mail;
    if (mail.SetJsonData(list.At(i))) mails.push_back(std::move(mail));
  }
  for (const Mail& mail : mails)
    Log::Info("id = " + std::to_string(mail.Id) + ", title = " + mail.Title + ", SendAt = " + std::to_string(mail.SendAt) +
              ", ExpireAt = " + std::to_string(mail.ExpireAt));
  Managers::Mail().MailList = std::move(mails);
}

void MailLogic::MailSend(int textId, const std::string& textParam, const std::string& rewardType,
                         const std::string& rewardCode, const std::string& rewardValue) {
  if (!DevServer("MailSend")) return;
  HttpManager::Request("mail/send",
                       HttpManager::MakeParam("text_id", textId, "text_param", textParam, "reward_type", rewardType,
                                              "reward_code", rewardCode, "reward_value", rewardValue),
                       true, [](const Response& res) {
                         if (res.Success)
                           SuccessSendMail(res);
                         else
                           Fail(res);
                       });
}

void MailLogic::MailSendCustom(int playerId, int textId, const std::string& textParam, const std::string& rewardType,
                               const std::string& rewardCode, const std::string& rewardValue) {
  if (!DevServer("MailSendCustom")) return;
  HttpManager::Request("mail/send/custom",
                       HttpManager::MakeParam("player_id", playerId, "text_id", textId, "text_param", textParam,
                                              "reward_type", rewardType, "reward_code", rewardCode, "reward_value",
                                              rewardValue),
                       true, [](const Response& res) {
                         if (res.Success)
                           SuccessSendMaiCustom(res);
                         else
                           Fail(res);
                       });
}

void MailLogic::SuccessSendMail(const Response& res) { Log::Info("Success", res.Json); }

void MailLogic::SuccessSendMaiCustom(const Response& res) { Log::Info("Success", res.Json); }

std::string MailLogic::CSMailBody() {
  const std::string note = "(\u2191\u2191\u2191 " + TranslateHandler::ReadText("ContactUs_Description") + ")";
  std::string nickname = "PlayerData Failed";
  if (Managers::Instance())
    if (const Json_Client_Player* player = Managers::Data().PlayerData()) nickname = player->Name_Player;
  const engine::platform::DeviceFacts& device = engine::platform::DeviceInfo::Facts();
  std::string body = "\n\n\n" + note;
  body += "\n" + std::string(66, '-') + "Device Model : " + device.model;
  body += "\nDevice OS : " + device.operatingSystem;
  body += "\nDevice UID : " + Setting::uid;
  body += "\nUser Info : " + AuthLogic::CS_ID;
  body += "\nUser Nickname : " + nickname;
  body += "\nGame title : Morvantle";
  return body;
}

void MailLogic::SendCSMail(const std::string& subject) {
  const std::string address = BootSettings::Get().supportAddress;
  engine::Application::OpenURL("mailto:" + address + "?subject=" + EscapeURLForMail(subject) +
                               "&body=" + EscapeURLForMail(CSMailBody()));
}

std::string MailLogic::EscapeURLForMail(const std::string& text) {
  const std::string escaped = engine::net::EncodeComponent(text);
  std::string out;
  out.reserve(escaped.size());
  for (char c : escaped) {
    if (c == '+')
      out += "%20";
    else
      out.push_back(c);
  }
  return out;
}
