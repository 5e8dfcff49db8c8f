#pragma once
// The mail calls of the game server, started and not awaited. MailList asks "mail/list" with the
// player's language (its capitalised English name) and keeps the reply's mails in
// MailManager::MailList; the sends append a mail on the server (the player's own box, or another
// player's for the custom send). Every failed reply goes to OxtelService::CheckError.
// SendCSMail opens a "mailto:" link to the support address with the device block as its body.
#include <cstdint>
#include <string>

class Response;

class MailLogic {
 public:
  static void MailList();
  static void SuccessMailList(const Response& res);

  // Act only against the development server (checked here, whoever calls).
  static void MailSend(int textId, const std::string& textParam, const std::string& rewardType,
                       const std::string& rewardCode, const std::string& rewardValue);
  static void MailSendCustom(int playerId, int textId, const std::string& textParam, const std::string& rewardType,
                             const std::string& rewardCode, const std::string& rewardValue);
  static void SuccessSendMail(const Response& res);
  static void SuccessSendMaiCustom(const Response& res);

  static void SendCSMail(const std::string& subject);
  // The body SendCSMail sends, before escaping.
  static std::string CSMailBody();
  // Percent-escaping with every "+" turned into "%20".
  static std::string EscapeURLForMail(const std::string& text);
};
