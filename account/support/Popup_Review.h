#pragma once
// The store-review popup ("Review"), drawn above the other popups. Its review button opens the
// store page; when the application comes back from the background while it shows, OnReward asks
// the server for the review gift (50 diamonds, "Review") with the player record as it will be, and
// EarnComplete marks the player as reviewed once the server accepted. The popup stays open after
// the gift. A gift still waiting for its reply is not asked for again.
#include "core/popups/PopupLayout.h"

class Popup_Review : public SystemPopup {
 public:
  static constexpr int kSortingOrder = 15;
  static constexpr double kRewardDiamonds = 50;

  Popup_Review() : SystemPopup("Review") {}

  void Awake() override;
  void OnReview();
  void OnReward();
  void EarnComplete();
  void ForcedHide() override;

  static void Register();
};
