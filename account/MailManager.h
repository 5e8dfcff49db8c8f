#pragma once
// The mailbox; the mail step fills it in.

#include <vector>

#include "server/ServerRecords.h"

class MailManager {
 public:
  // The mails of the last successful mail-list reply, in the server's order.
  std::vector<Mail> MailList;
};
