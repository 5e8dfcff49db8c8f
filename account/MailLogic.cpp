/*
 * Sends the mail requests and handles their replies in callbacks that may run after Managers is
 * gone, so the callbacks test Managers::Instance() before using it. A claim runs from MailRead
 * through a trial grant on copies to a request, and its reply ends in one of the SuccessMailRead
 * overloads or in FailClaim. MailManager::IsClaiming is the shared state that keeps claims from
 * overlapping. Each accepted claim fetches the mail list again instead of removing the mail
 * locally. The support mail part is separate and only builds and opens a link.
 */
#include "account/MailLogic.h"

#include <string>
#include <vector>

#include "account/MailManager.h"
#include "core/rewards/RewardList.h"
#include "account/mail/MailClaim.h"
#include "account/mail/UI_Mailbox.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "events/TokenEventManager.h"
#include "housing/FurnitureAbilityManager.h"
#include "server/CallOutcome.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "state/StorableDataType.h"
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

void Fail(const Response& res) { OxtelService::CheckError(res.StatusCode); }

// The pieces of a reward text make whole triples.
bool WholeTriples(const std::string& value) {
  // Counting starts at 1 because n slashes separate n + 1 pieces: "Currency/250/1" has two slashes
  // and three pieces and passes, while "Currency/250/1/" counts four and is refused. Empty text
  // counts as one piece, so MailRead handles it before calling this.
  std::size_t pieces = 1;
  for (char c : value)
    if (c == '/') ++pieces;
  return pieces % 3 == 0;
}

// Runs first in each claim callback, whatever the result, because a flag left set would make
// MailRead refuse every later claim.
void EndClaim() {
  if (Managers::Instance()) Managers::Mail().IsClaiming = false;
}

// A claim that ended without a reply may have been carried out: the server's balance, its copies
// of the kinds the claim carried and its mail list are fetched.
void FailClaim(const Response& res, const std::vector<std::string>& carried) {
  Fail(res);
  // Status 0 stands for a request that got no reply. With any other status the server has
  // answered, so the error check is enough and nothing is fetched.
  if (res.StatusCode != 0 || !HttpManager::Site(HttpManager::Type::Main)) return;
  CallOutcome::TakeServerOutcome("Mail", carried);
  MailLogic::MailList();
}

}  // namespace

void MailLogic::MailList() {
  HttpManager::Request("mail/list", HttpManager::MakeParam("language", Setting::GetLanguageToUpper(Setting::language)),
                       true, [](const Response& res) {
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
  // A reply whose "mail" is not an array skips the loop and so leaves an empty mailbox; entries
  // that SetJsonData refuses are dropped singly.
  for (std::size_t i = 0; list.IsArray() && i < list.Size(); ++i) {
    Mail mail;
    if (mail.SetJsonData(list.At(i))) mails.push_back(std::move(mail));
  }
  for (const Mail& mail : mails)
    Log::Info("id = " + std::to_string(mail.Id) + ", title = " + mail.Title + ", SendAt = " + std::to_string(mail.SendAt) +
              ", ExpireAt = " + std::to_string(mail.ExpireAt));
  // The whole list is replaced, which invalidates pointers into the old one. It is stored before
  // the popup and the notice are told, so that they work from the new mails.
  Managers::Mail().MailList = std::move(mails);
  Managers::UI().SendToOpenPopup("Mailbox", "Redraw");
  UI_Mailbox::CheckNoticeOnMainScreen();
}

void MailLogic::MailSend(int textId, const std::string& textParam, const std::string& rewardType,
                         const std::string& rewardCode, const std::string& rewardValue) {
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

void MailLogic::SuccessSendMail(const Response& res) {
  Log::Info("Success", res.Json);
  // The sent mail lands in the player's own box, so an open mailbox is told to start over; the
  // custom send only logs.
  if (Managers::Instance()) Managers::UI().SendToOpenPopup("Mailbox", "MailInit");
}

void MailLogic::SuccessSendMaiCustom(const Response& res) { Log::Info("Success", res.Json); }

// ---- claim

void MailLogic::MailRead(int64_t mailId) {
  MailManager& manager = Managers::Mail();
  if (manager.IsClaiming) {
    Log::Warning("[Mail] a claim is still waiting for its reply: " + std::to_string(mailId) + " is not claimed");
    return;
  }
  Mail* mail = nullptr;
  // The search runs to the end, so with duplicate ids the last one is taken. The pointer is good
  // only until MailList is replaced, and so it is not captured by the callbacks.
  for (Mail& m : manager.MailList)
    if (m.Id == mailId) mail = &m;
  if (!mail) {
    Log::Warning("[Mail] no mail " + std::to_string(mailId) + " in the mailbox");
    return;
  }
  // Cuts the slash in the stored mail itself. Left in place, it would add an empty piece and fail
  // the whole-triples test below.
  if (!mail->RewardValue.empty() && mail->RewardValue.back() == '/') mail->RewardValue.pop_back();
  const std::string path = "mail/reward?id=" + std::to_string(mailId);
  if (mail->RewardValue.empty()) {
    // Set before the request starts, so that a callback run from inside Request could not clear
    // the flag first and leave it set afterwards.
    manager.IsClaiming = true;
    HttpManager::Request(path, true, [](const Response& res) {
      EndClaim();
      if (!Managers::Instance()) return;
      if (res.Success)
        SuccessMailRead(res);
      else
        FailClaim(res, {});
    });
    return;
  }
  if (!WholeTriples(mail->RewardValue)) {
    Log::Warning("[Mail] the rewards of mail " + std::to_string(mailId) + " are not whole triples: " + mail->RewardValue);
    return;
  }
  const std::vector<RewardData> rewards = rewards::ParseFlat(mail->RewardValue);
  for (std::size_t i = 0; i < rewards.size(); ++i) engine::Debug::Log("!!! Mail Reward ID : " + std::to_string(mailId));
  mail_claim::Grant grant = mail_claim::Apply(rewards);
  // This refusal, like the ones above, comes before the flag is set and anything is sent, so there
  // is nothing to undo and the mail can be tried again.
  if (!grant.ok()) {
    Log::Warning("[Mail] mail " + std::to_string(mailId) + " is not claimed: " + grant.error);
    return;
  }
  manager.IsClaiming = true;
  // No record changed, so there is no body to send and nothing to hold. The rewards are still
  // captured, because the ending shows them to the player.
  if (grant.dump.dump.empty()) {
    HttpManager::Request(path, true, [rewards](const Response& res) {
      EndClaim();
      if (!Managers::Instance()) return;
      if (res.Success)
        SuccessMailRead(res, rewards);
      else
        FailClaim(res, {});
    });
    return;
  }
  mail_claim::Compress(grant.dump);
  // Until the reply, nothing of the kinds the claim carries is saved or uploaded over them (the
  // quit upload included).
  const std::vector<std::string> carried = CallOutcome::CarriedKeys(grant.dump);
  // Remembered at the start and captured, so that Release in the callback matches Hold even if the
  // Main site is set or cleared in between.
  const bool sent = HttpManager::Site(HttpManager::Type::Main).has_value();
  if (sent) CallOutcome::Hold(carried);
  // Everything is captured by value, since MailRead has normally returned by the time the reply
  // comes.
  HttpManager::RequestJson(path, engine::json::ToJson(grant.dump), true, [rewards, carried, sent](const Response& res) {
    EndClaim();
    // The hold is released before any of the returns below, so no ending can leave these kinds
    // blocked.
    if (sent) CallOutcome::Release(carried);
    if (!Managers::Instance()) return;
    if (!res.Success) return FailClaim(res, carried);
    // The records in place are those of the lists as they stand now, with the mail's rewards.
    mail_claim::Grant now = mail_claim::Apply(rewards);
    // The second grant is the one that counts. With 10 of an item at the start, a reward of 5 and
    // 3 spent during the wait, the body sent said 15, but this grant gives 12; storing the first
    // would undo the spending. If it fails, no record is replaced, yet the claim was accepted, so
    // the ending without a dump still refreshes and shows the rewards.
    if (!now.ok()) {
      Log::Error("[Mail] the accepted rewards no longer apply: " + now.error);
      return SuccessMailRead(res, rewards);
    }
    mail_claim::Compress(now.dump);
    // The running total is raised here and not before the request, so a refused claim adds nothing
    // to it. It is changed on the live player record and saved separately from the dump.
    if (now.catJelly != 0)
      if (Json_Client_Player* player = Managers::Data().PlayerData()) {
        player->EventRelease_TotalCount += now.catJelly;
        Managers::Data().Save(StorableDataType::Player, false);
      }
    SuccessMailRead(res, now.dump, rewards);
  });
}

// With no rewards there is nothing to show and no player info to fetch; the detail popup is closed
// and the list refreshed.
void MailLogic::SuccessMailRead(const Response& res) {
  if (!Managers::Instance()) return;
  Log::Info("Success Mail Read", res.Json);
  Managers::UI().SendToOpenPopup("Mailbox_Detail", "Hide");
  MailList();
  Managers::FurnitureAbility().Init();
}

void MailLogic::SuccessMailRead(const Response& res, const Dump& dump, const std::vector<RewardData>& rewards) {
  if (!Managers::Instance()) return;
  Log::Info("Success Mail Read", res.Json);
  // The granted records go in and are compared for saving before the requests and refreshes below,
  // which should meet the new state. Without a server manager this step is skipped and the rest
  // still runs.
  if (ServerManager* server = Managers::Server()) {
    server->UpdateDump(dump);
    server->CompareSave(false);
  }
  MailList();
  Managers::UI().SendToOpenPopup("Mailbox_Detail", "Hide");
  Managers::Data().ShowReward(rewards);
  PlayerLogic::GetPlayerInfo();
  Managers::FurnitureAbility().Init();
  Managers::TokenEvent().UpdateToken();
}

// No dump exists here, so the balance after the claim comes through GetPlayerInfo; the token
// refresh of the dump ending is left out.
void MailLogic::SuccessMailRead(const Response& res, const std::vector<RewardData>& rewards) {
  if (!Managers::Instance()) return;
  Log::Info("Success Mail Read", res.Json);
  MailList();
  Managers::UI().SendToOpenPopup("Mailbox_Detail", "Hide");
  Managers::Data().ShowReward(rewards);
  PlayerLogic::GetPlayerInfo();
  Managers::FurnitureAbility().Init();
}

// ---- support mail

std::string MailLogic::CSMailBody() {
  const std::string note = "(\u2191\u2191\u2191 " + TranslateHandler::ReadText("ContactUs_Description") + ")";
  // This text stays when Managers or the player record is missing, so a support mail can still be
  // written when loading has failed.
  std::string nickname = "PlayerData Failed";
  if (Managers::Instance())
    if (const Json_Client_Player* player = Managers::Data().PlayerData()) nickname = player->Name_Player;
  const engine::platform::DeviceFacts& device = engine::platform::DeviceInfo::Facts();
  // The blank lines leave room for the player's message, and the arrows in the note point up to
  // it.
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
  // Subject and body are escaped separately, because a raw "&" or line break in either would cut
  // or split the link's fields.
  engine::Application::OpenURL("mailto:" + address + "?subject=" + EscapeURLForMail(subject) +
                               "&body=" + EscapeURLForMail(CSMailBody()));
}

std::string MailLogic::EscapeURLForMail(const std::string& text) {
  const std::string escaped = engine::net::EncodeComponent(text);
  std::string out;
  out.reserve(escaped.size());
  for (char c : escaped) {
    // Form encoding writes a space as "+", which mail programs may show literally: "a b" becomes
    // "a+b" and then "a%20b". A plus sign in the text itself must already be "%2B" at this point.
    if (c == '+')
      out += "%20";
    else
      out.push_back(c);
  }
  return out;
}
