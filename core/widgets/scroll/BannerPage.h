#pragma once
// What a page of a banner carousel offers the carousel: which of the two page kinds it is (a shop
// banner, named by its event name, or an event notice, named by its event code), its name, and
// the check by which it shows itself only while the player's level has reached its condition.
#include <string>

class BannerPage {
 public:
  enum class Kind { CustomizeBanner, EventNotice };

  virtual ~BannerPage() = default;
  virtual Kind PageKind() const = 0;
  virtual const std::string& PageName() const = 0;
  virtual void CheckLevelCondition() = 0;
};
