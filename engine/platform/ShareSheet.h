#pragma once
// Stand-in of the native share sheet: records what was shared and answers in a later frame with
// the configured result and chosen target.
#include <functional>
#include <string>
#include <vector>

namespace engine::platform {

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };
const char* ShareResultName(ShareResult result);

struct SharedItem {
  std::string subject;
  std::string url;
};

class ShareSheet {
 public:
  // done(result, target) runs in the next frame.
  static void Share(std::string subject, std::string url, std::function<void(ShareResult, const std::string&)> done);

  static void SetOutcome(ShareResult result, std::string target);
  static const std::vector<SharedItem>& Shared();
};

}  // namespace engine::platform
