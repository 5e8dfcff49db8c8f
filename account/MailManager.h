#pragma once
// The mailbox: the mails of the last mail-list reply, and the sends and claims started from it.

#include <cstdint>
#include <string>
#include <vector>

#include "server/ServerRecords.h"

class CharacterController;

class MailManager {
 public:
  // The mails of the last successful mail-list reply, in the server's order.
  std::vector<Mail> MailList;

  // Cuts one trailing "/" from the reward value and starts MailLogic::MailSend.
  void SendMail(int textId, const std::string& textParam, const std::string& rewardType,
                const std::string& rewardCode, std::string rewardValue);
  // Claims the mail (MailLogic::MailRead).
  void ReadMail(int64_t mailId);
  // Set while a claim waits for its reply.
  bool IsClaiming = false;
  // Mails one randomly drawn gift (a static inventory row of index 200 to 399) from the resident.
  void SendResidentDailyGiftMail(const CharacterController& resident);
};
