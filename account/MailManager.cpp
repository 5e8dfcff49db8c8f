/*
 * Passes mailbox actions on to MailLogic and composes the gift mail a resident sends. The reward
 * text is put into shape here, before it leaves for the server.
 */
#include "account/MailManager.h"

#include <memory>
#include <string>
#include <vector>

#include "account/MailLogic.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/random/Random.h"
#include "world/characters/CharacterController.h"

void MailManager::SendMail(int textId, const std::string& textParam, const std::string& rewardType,
                           const std::string& rewardCode, std::string rewardValue) {
  if (!rewardValue.empty() && rewardValue.back() == '/') rewardValue.pop_back();
  MailLogic::MailSend(textId, textParam, rewardType, rewardCode, rewardValue);
}

void MailManager::ReadMail(int64_t mailId) { MailLogic::MailRead(mailId); }

void MailManager::SendResidentDailyGiftMail(const CharacterController& resident) {
  std::vector<int> gifts;
  for (const auto& row : Managers::Data().Model_PlayerInventoryList)
    if (row && row->Index >= 200 && row->Index <= 399) gifts.push_back(row->Index);
  // Without a matching row there is nothing to draw from, and no mail is sent.
  if (gifts.empty()) return;
  // The upper bound must be exclusive: three gifts need a draw of 0 to 2.
  const int index = gifts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(gifts.size())))];
  const std::string& name = resident.CharacterName;
  // SendMail cuts the last slash, so index 250 travels as "Currency/250/1", one whole triple.
  SendMail(123, "ProfileImage_" + name + "/Mail_" + name, "", "",
           "Currency/" + std::to_string(index) + "/" + std::to_string(1) + "/");
}
