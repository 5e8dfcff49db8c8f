/*
 * Opens the rewards popup and hands over the rewards once it exists; without the managers neither
 * the popup nor the after callback happens.
 */
#include "events/popups/EventRewards.h"

#include <tuple>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"

namespace event_rewards {

void ShowRewards(std::vector<RewardData> rewards, std::function<void()> after) {
  if (!Managers::Instance()) return;
  // The lambda owns both the rewards and the callback, since the popup may be ready only after
  // this call has returned.
  Managers::UI().ShowPopupThen<engine::GameObject>(
      "MailReward", [rewards = std::move(rewards), after = std::move(after)](engine::GameObject& popup) {
        SendPopupInit(&popup, rewards);
        if (after) after();
      });
}

}  // namespace event_rewards
