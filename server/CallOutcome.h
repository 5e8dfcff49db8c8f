#pragma once
// Calls that carry changed records to the server (the cash calls, the mail claim) and must not be
// carried out on one side only. While such a call waits for its reply, the kinds it carries are
// held: neither saved nor uploaded (the quit upload included), so nothing goes over what the server
// stores with the call. A call that ends without a reply may still have been carried out: the
// server's outcome is fetched (the balance and the carried kinds, which stay held until their
// server copies are taken in). A game that quits first leaves those kinds out of its uploads, and
// the next start takes the server's copies, which are newer.
#include <string>
#include <vector>

#include "server/DumpData.h"

class CallOutcome {
 public:
  // The server keys a dump carries, each once, in order.
  static std::vector<std::string> CarriedKeys(const Dump& dump);
  // The call is on its way / has ended (one Release per Hold).
  static void Hold(const std::vector<std::string>& keys);
  static void Release(const std::vector<std::string>& keys);
  // No reply came: logs "[<area>] No reply: taking the server's outcome", asks "player/info" and
  // downloads the kinds (held until taken in).
  static void TakeServerOutcome(const std::string& area, const std::vector<std::string>& keys);
};
