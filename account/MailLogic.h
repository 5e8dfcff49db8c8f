#pragma once
// The mail calls of the game server, started and not awaited. MailList asks "mail/list" with the
// player's language (its capitalised English name) and keeps the reply's mails in
// MailManager::MailList; the sends append a mail on the server (the player's own box, or another
// player's for the custom send). Every failed reply goes to OxtelService::CheckError.
// SendCSMail opens a "mailto:" link to the support address with the device block as its body.
// MailRead claims one mail: its rewards are granted on copies of the records, sent with
// "mail/reward?id=N", and put in place only once the server accepts.
#include <cstdint>
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "server/DumpData.h"

class Response;

class MailLogic {
 public:
  static void MailList();
  static void SuccessMailList(const Response& res);

  // The developer tools' sends: their callers act only against the development server.
  static void MailSend(int textId, const std::string& textParam, const std::string& rewardType,
                       const std::string& rewardCode, const std::string& rewardValue);
  static void MailSendCustom(int playerId, int textId, const std::string& textParam, const std::string& rewardType,
                             const std::string& rewardCode, const std::string& rewardValue);
  static void SuccessSendMail(const Response& res);
  static void SuccessSendMaiCustom(const Response& res);

  // One claim at a time: a claim started while another waits for its reply is ignored. The
  // records sent are granted on copies taken now; on success the rewards are granted again on the
  // lists as they stand then, so changes made while the request ran are kept. The kinds the claim
  // carries are held until its reply (CallOutcome); a claim that ends without a reply takes the
  // server's outcome: the balance, the carried kinds and the mail list.
  static void MailRead(int64_t mailId);
  // The endings of an accepted claim: without rewards; with changed records; with rewards that
  // changed no record (all granted by the server).
  static void SuccessMailRead(const Response& res);
  static void SuccessMailRead(const Response& res, const Dump& dump, const std::vector<RewardData>& rewards);
  static void SuccessMailRead(const Response& res, const std::vector<RewardData>& rewards);

  static void SendCSMail(const std::string& subject);
  // The body SendCSMail sends, before escaping.
  static std::string CSMailBody();
  // Percent-escaping with every "+" turned into "%20".
  static std::string EscapeURLForMail(const std::string& text);
};
