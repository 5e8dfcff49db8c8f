#pragma once
// The mail calls of the game server. MailList asks "mail/list" with the player's language (its
// capitalised English name) and keeps the reply's mails in MailManager::MailList; started and not
// awaited.
class Response;

class MailLogic {
 public:
  static void MailList();
  static void SuccessMailList(const Response& res);
};
