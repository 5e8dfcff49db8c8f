/*
 * Runs the sponsors' popup from slide-in to gift. OnEnable sets up the whole view again at each
 * opening: animation, gift button, heading and name list. A press on the gift button starts a
 * routine that sends the request through player_gift, and the reply ends in EarnComplete, or in
 * Mark alone when the popup is gone. The granted flag of the player row links the two paths: Mark
 * sets it, and CheckDiamondBox reads it at the next opening.
 */
#include "account/support/Popup_RedavadoSponsor.h"

#include "account/support/PlayerGift.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/Sound.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "state/records/Json_Client_Player.h"

namespace {
constexpr float kShownY = -70.0f;
// Equals the y at which the factory places the trophy, so the first opening slides it up from the
// same spot to which OnHide sends it back.
constexpr float kHiddenY = -700.0f;
constexpr float kLineHeight = 60.0f;

// Skips the sound when there is no audio manager, so opening and closing work without one.
void PlaySound(Sound sound) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(sound);
}
}  // namespace

void Popup_RedavadoSponsor::OnEnable() {
  SystemPopup::OnEnable();
  // Undoes the flag set by OnHide, otherwise a reopened popup would keep the closing state.
  if (_panelAnimator) _panelAnimator->SetBool("IsClose", false);
  PlaySound(Sound::Effect_Paper);
  CheckDiamondBox();
  if (_trophyCharacter)
    engine::tween::LocalMoveY(_trophyCharacter->transform(), kShownY, 0.6f)->SetEase(engine::tween::Ease::OutBack);
  if (_supTMP) {
    _supTMP->SetText("<" + TranslateHandler::ReadText("Redavado_Supporter") + ">");
    Managers::Font().SetupFont(*_supTMP);
  }
  if (_diamondTMP) Managers::Font().SetupFont(*_diamondTMP);
  CreateSponsorText();
}

// A missing player row counts as not granted, so the button stays visible. The received mark is
// not touched here; EarnComplete is what turns it on.
void Popup_RedavadoSponsor::CheckDiamondBox() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const bool granted = player && player->RedavadoSponsorBonusGranted;
  if (_diamondBox) _diamondBox->SetActive(!granted);
}

std::vector<Json_RedavadoSponsor> Popup_RedavadoSponsor::ReadSponsors() {
  std::vector<Json_RedavadoSponsor> rows;
  auto text = engine::Engine::Get().resources.LoadText(kSponsorResource);
  if (!text) {
    engine::Debug::LogError(std::string("The sponsors' list is missing: ") + kSponsorResource);
    return rows;
  }
  std::string error;
  if (!engine::json::FromJson(*text, rows, nullptr, &error)) {
    engine::Debug::LogError(std::string("The sponsors' list cannot be read: ") + error);
    // A failed parse may already have filled some rows; clearing them gives an empty list instead
    // of a partial one.
    rows.clear();
  }
  return rows;
}

void Popup_RedavadoSponsor::CreateSponsorText() {
  if (!_content) return;
  // The lines of an earlier opening go first.
  for (std::size_t i = 0; i < _content->childCount(); ++i) engine::Destroy(_content->child(i));
  const engine::Vector2 size = {600, kLineHeight};
  float y = 0;
  // The first name sits at y 0 and each further one 60 lower, so the third is at -120. An empty
  // result leaves the list without lines.
  for (const Json_RedavadoSponsor& row : ReadSponsors()) {
    engine::ui::Text* line = popup_layout::AddLabel(_content.Get(), "Txt_Sponsor", {0, y}, size);
    line->SetText(row.ID);
    Managers::Font().SetupFont(*line);
    y -= kLineHeight;
  }
}

// The wait of two frames needs a routine, and a button callback cannot suspend, so this merely
// starts it.
void Popup_RedavadoSponsor::GetDiamond() { StartRoutine(GetDiamondLater()); }

engine::Routine Popup_RedavadoSponsor::GetDiamondLater() {
  co_await engine::WaitFrames{2};
  // The reply can arrive after the popup was destroyed, so the callback keeps this handle instead
  // of the popup's own pointer.
  engine::Handle<engine::GameObject> owner(gameObject());
  constexpr player_gift::Flag flag = &Json_Client_Player::RedavadoSponsorBonusGranted;
  const bool sent = player_gift::Earn("TumblbergReward", kRewardDiamonds, "Reward_RedavadosSponsor", flag, [owner, flag] {
    Popup_RedavadoSponsor* popup = owner ? owner->GetComponent<Popup_RedavadoSponsor>() : nullptr;
    // The popup closed while the server answered: the gift is marked all the same.
    if (popup) popup->EarnComplete();
    else player_gift::Mark(flag);
  });
  (void)sent;  // a gift still waiting is refused by the wallet
}

// Swaps the button for the received mark at once, then records the gift. It runs from the accepted
// callback, so the live row stays unmarked when the server refuses.
void Popup_RedavadoSponsor::EarnComplete() {
  if (_diamondUI) _diamondUI->SetActive(true);
  if (_diamondBox) _diamondBox->SetActive(false);
  player_gift::Mark(&Json_Client_Player::RedavadoSponsorBonusGranted);
}

void Popup_RedavadoSponsor::OnHide() {
  // Keeps a repeated close from restarting the sound and the animations.
  if (_isHide) return;
  PlaySound(Sound::Effect_Button);
  if (_panelAnimator) _panelAnimator->SetBool("IsClose", true);
  // Takes 0.15 seconds against 0.6 on the way in, so the trophy drops quickly while the popup
  // closes.
  if (_trophyCharacter) engine::tween::LocalMoveY(_trophyCharacter->transform(), kHiddenY, 0.15f);
  Hide();
}

void Popup_RedavadoSponsor::Register() {
  engine::ComponentRegistry::Register<Popup_RedavadoSponsor>("Popup_RedavadoSponsor");
  PopupFacility::RegisterFactory("Popup_RedavadoSponsor", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("RedavadoSponsor", {900, 1100});
    engine::GameObject* root = layout.root.get();
    auto* popup = layout.root->AddComponent<Popup_RedavadoSponsor>();
    popup->_panelAnimator = engine::Handle<engine::Animator>(layout.container->AddComponent<engine::Animator>());
    engine::GameObject* trophy = AddPanel(layout.container, "Img_Trophy", {-300, -700}, {240, 240});
    trophy->AddComponent<engine::ui::Image>()->sprite = "Redavado_Trophy";
    popup->_trophyCharacter = engine::Handle<engine::GameObject>(trophy);
    popup->_supTMP = engine::Handle<engine::ui::Text>(AddLabel(layout.container, "Txt_Supporter", {0, 460}, {700, 80}));
    popup->_content = engine::Handle<engine::GameObject>(AddPanel(layout.container, "Content", {0, 360}, {700, 600}));
    // Placed at the same position as the gift button built below and inactive at first, so it
    // appears in the button's place once the gift is accepted.
    engine::GameObject* received = AddPanel(layout.container, "Img_Received", {200, -400}, {200, 120});
    received->AddComponent<engine::ui::Image>()->sprite = "Icon_Received";
    received->SetActive(false);
    popup->_diamondUI = engine::Handle<engine::GameObject>(received);
    engine::ui::Button* gift =
        AddButton(layout.container, "Btn_Diamond", {200, -400}, "Redavado_Reward", OnPopup(root, &Popup_RedavadoSponsor::GetDiamond));
    popup->_diamondBox = engine::Handle<engine::GameObject>(gift->gameObject());
    // The label is looked up by name inside the button; if it is not found, the handle stays empty
    // and OnEnable skips its font.
    engine::GameObject* giftLabel = gift->gameObject()->Find("Txt_Label");
    popup->_diamondTMP = engine::Handle<engine::ui::Text>(giftLabel ? giftLabel->GetComponent<engine::ui::Text>() : nullptr);
    AddButton(layout.container, "Btn_Close", {-200, -400}, "Close", OnPopup(root, &Popup_RedavadoSponsor::OnHide));
    return std::move(layout.root);
  });
}
