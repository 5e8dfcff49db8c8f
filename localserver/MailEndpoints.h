#pragma once
// The local server's mailbox (every endpoint needs the session cookie):
//   "mail/list" (form "language")  -> {"mail": [{"id", "title", "content", "text_param", "reward_type",
//                                     "reward_code", "reward_value", "send_at", "expire_at"}, ...]},
//                                     the account's unclaimed mails in the order they came, without
//                                     those whose "expire_at" has passed (-1: never expires)
//   "mail/reward?id=N"              no body, or {"dump": [{"version", "data", "key"}, ...]}: the mail
//                                     is claimed, the dumps stored and its "Dia" rewards added to
//                                     the balance, in one transaction; an unknown, claimed or expired
//                                     id gets 404 "NO_MAIL" and changes nothing -> {"player_cash": {"cash"}}
//   "mail/send" (form "text_id", "text_param", "reward_type", "reward_code", "reward_value") and
//   "mail/send/custom" (the same after "player_id")
//                                   -> {"mail_id": n}: a mail appended to the player's own box, or to
//                                     that player's; only a development server takes them (403
//                                     "DEVELOPMENT_ONLY" elsewhere)
// Every new account receives the sample mails of content/server/mails.json:
//   {"mails": [{"title", "content", "text_param", "reward_type", "reward_code", "reward_value",
//               "expire_at"}, ...]} (send_at is the account's creation time).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "localserver/Store.h"

namespace localserver {

class Routes;

struct MailRecord {
  int64_t id = 0;
  std::string title;
  std::string content;
  std::string textParam;
  int64_t rewardType = 0;
  std::string rewardCode;
  std::string rewardValue;
  int64_t sendAt = 0;
  int64_t expireAt = -1;
};

// The mails of the accounts, in the store's database.
class MailStore {
 public:
  enum class Claim { Claimed, NoMail, TooLarge, StoreFailed };

  explicit MailStore(Store& store) : store_(store) {}

  // Appends a mail to the account's box; its id, or 0 when the account does not exist.
  int64_t Add(int64_t accountId, const MailRecord& mail);
  // The account's unclaimed mails; with now, without those expired by then.
  std::vector<MailRecord> Unclaimed(int64_t accountId, std::optional<int64_t> now = std::nullopt);
  // Claims the account's unclaimed mail, unless it expired before now: marks it claimed, stores the
  // dumps and adds the mail's "Dia" rewards to the balance, all or nothing. balance is set when
  // claimed.
  Claim Take(int64_t accountId, int64_t mailId, const std::vector<DumpRecord>& dumps, int64_t now,
             int64_t* balance = nullptr);

 private:
  Store& store_;
};

// The diamonds of a flat reward text's "Dia" rewards (other rewards and unreadable amounts add
// nothing; a total beyond 2^53 - 1 gives -1).
int64_t DiamondsOf(const std::string& rewardValue);

// contentRoot empty: the project's content folder. False (and the reason) when the sample mails
// are there but cannot be read.
bool RegisterMailEndpoints(Routes& routes, Store& store, const std::string& contentRoot,
                           std::function<int64_t()> nowSeconds, bool development, std::string* error = nullptr);

}  // namespace localserver
