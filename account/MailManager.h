#pragma once
// The mailbox: the mails of the last mail-list reply.

#include <vector>

#include "server/ServerRecords.h"

class MailManager {
 public:
  // The mails of the last successful mail-list reply, in the server's order.
  std::vector<Mail> MailList;
};
