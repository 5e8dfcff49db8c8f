/*
 * Connects the store-review request with its one-time gift, which run apart from each other.
 * OnReview just asks for the review and learns nothing of its result; OnReward is a separate
 * entry, registered by name and bound to no button here. Its request goes through player_gift, and
 * either way of handling the acceptance ends in Mark with the IsReview flag.
 */
#include "account/support/Popup_Review.h"

#include "account/support/PlayerGift.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "server/OxtelService.h"
#include "state/records/Json_Client_Player.h"

void Popup_Review::Awake() {
  SystemPopup::Awake();
  engine::ui::Canvas* canvas = gameObject()->GetComponent<engine::ui::Canvas>();
  // Reuses a canvas the object already has and adds one only when none is found.
  if (!canvas) canvas = gameObject()->AddComponent<engine::ui::Canvas>();
  // The sorting order of a nested canvas counts only with this override on; without it the popup
  // would sort with its parent.
  canvas->overrideSorting = true;
  canvas->sortingOrder = kSortingOrder;
}

void Popup_Review::OnReview() { OxtelService::RequestReview(); }

void Popup_Review::OnReward() {
  // A handle, because the popup may be destroyed before the reply arrives; the callback then marks
  // the gift without it.
  engine::Handle<engine::GameObject> owner(gameObject());
  const bool sent = player_gift::Earn("Review", kRewardDiamonds, "Reward_Review", &Json_Client_Player::IsReview, [owner] {
    Popup_Review* popup = owner ? owner->GetComponent<Popup_Review>() : nullptr;
    // The popup closed while the server answered: the gift is marked all the same.
    if (popup) popup->EarnComplete();
    else player_gift::Mark(&Json_Client_Player::IsReview);
  });
  (void)sent;  // a gift still waiting is refused by the wallet
}

void Popup_Review::EarnComplete() { player_gift::Mark(&Json_Client_Player::IsReview); }

void Popup_Review::ForcedHide() {
  // Set before the base class does its part, so code that tests _isHide during the forced closing
  // already sees the popup as hiding.
  _isHide = true;
  SystemPopup::ForcedHide();
}

void Popup_Review::Register() {
  engine::ComponentRegistry::Register<Popup_Review>("Popup_Review");
  // The name is how OnReward gets called from outside; renaming it here would cut that path
  // without a compile error.
  engine::ComponentRegistry::RegisterOperation<Popup_Review>("OnReward", &Popup_Review::OnReward);
  PopupFacility::RegisterFactory("Popup_Review", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Review", {800, 700});
    engine::GameObject* root = layout.root.get();
    layout.root->AddComponent<Popup_Review>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 260}, {700, 80}, "Review_Title");
    AddCodeLabel(layout.container, "Txt_Content", {0, 80}, {700, 200}, "Review_Content");
    AddButton(layout.container, "Btn_Review", {160, -240}, "Review_Button", OnPopup(root, &Popup_Review::OnReview));
    AddButton(layout.container, "Btn_Close", {-160, -240}, "Close", OnPopup(root, &Popup_Review::OnHide));
    return std::move(layout.root);
  });
}
