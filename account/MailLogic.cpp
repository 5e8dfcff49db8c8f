#include "account/MailLogic.h"

#include <vector>

#include "account/MailManager.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "server/Setting.h"
#include "server/http/HttpManager.h"
#include "state/records/Json_Client_Player.h"

void MailLogic::MailList() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  std::string language = Setting::GetLanguageToUpper(player ? player->Language : Setting::language);
  if (language.empty()) language = "English";
  HttpManager::Request("mail/list", HttpManager::MakeParam("language", language), true, [](const Response& res) {
    if (res.Success) SuccessMailList(res);
  });
}

void MailLogic::SuccessMailList(const Response& res) {
  if (!Managers::Instance()) return;
  std::vector<Mail> mails;
  const engine::json::In list = res.Json["mail"];
  for (std::size_t i = 0; list.IsArray() && i < list.Size(); ++i) {
    Mail mail;
    if (mail.SetJsonData(list.At(i))) mails.push_back(std::move(mail));
  }
  Managers::Mail().MailList = std::move(mails);
}
