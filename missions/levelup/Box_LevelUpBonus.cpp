/*
 * Takes one costume offer from its building to the moment it is taken. The popup makes the box,
 * fills it with Init and calls SetButton once it has grown; a tap goes through OnSelected to the
 * popup, which calls back into Selected or ShowAD. The flags _owned and _isAD steer this: an owned
 * box ignores taps, and an advert box plays its advert instead of showing the selected mark.
 * CompleteAD does the granting, for the free pick as well as for a watched advert.
 */
#include "missions/levelup/Box_LevelUpBonus.h"

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/rewards/OwedGrants.h"
#include "core/ResourceManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "missions/levelup/Popup_LevelUpBonus.h"
#include "server/AdvertisingManager.h"
#include "state/GameManager.h"

namespace {

constexpr float kFloatHeight = 25.0f;
constexpr float kFloatSeconds = 1.5f;
constexpr int kTakenBurst = 20;

}  // namespace

void Box_LevelUpBonus::Awake() { _image = gameObject()->GetComponent<engine::ui::Image>(); }

void Box_LevelUpBonus::OnDestroy() {
  // The loop is endless and has auto-kill off, so it has to be ended by hand.
  if (_floatTweener) _floatTweener->Kill();
  _floatTweener.reset();
}

void Box_LevelUpBonus::Init(const std::string& costumeName, bool owned) {
  if (!_levelUpRewardPopup) _levelUpRewardPopup = gameObject()->GetComponentInParent<Popup_LevelUpBonus>();
  _costumeName = costumeName;
  _owned = owned;
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, costumeName));
  engine::Transform& t = transform();
  // A second Init would otherwise leave two loops moving the same box.
  if (_floatTweener) _floatTweener->Kill();
  // The float starts from the current height, so the box must be in its place before Init: from y
  // 0 it swings between 0 and 25, 1.5 s each way. It stays paused until SetButton.
  _floatTweener = engine::tween::LocalMoveY(t, t.localPosition().y + kFloatHeight, kFloatSeconds)
                      ->SetLoops(-1, engine::tween::LoopType::Yoyo)
                      ->SetEase(engine::tween::Ease::InOutQuad)
                      ->SetAutoKill(false)
                      ->SetTarget(gameObject())
                      ->Pause();
}

void Box_LevelUpBonus::SetButton() {
  // An offer that is already taken neither sparkles nor floats.
  if (_owned) return;
  if (_particle) _particle->Play();
  if (_floatTweener) _floatTweener->Play();
}

void Box_LevelUpBonus::OnSelected() {
  if (_owned) return;
  if (Popup_LevelUpBonus* popup = _levelUpRewardPopup.Get()) popup->SelectBox(this);
}

void Box_LevelUpBonus::Selected() {
  if (_owned || _isAD) return;
  if (_selectedObj) _selectedObj->SetActive(true);
}

void Box_LevelUpBonus::Deselected() {
  if (_selectedObj) _selectedObj->SetActive(false);
}

void Box_LevelUpBonus::Advertising() {
  // A taken box keeps its taken mark when the popup turns the offers left into advert offers.
  if (_owned) return;
  _isAD = true;
  if (_soldOutObj) _soldOutObj->SetActive(false);
  if (_adObj) _adObj->SetActive(true);
}

void Box_LevelUpBonus::Obtainable() {
  if (_soldOutObj) _soldOutObj->SetActive(false);
  if (_adObj) _adObj->SetActive(false);
}

void Box_LevelUpBonus::ShowAD() {
  // The advert may end after the popup has dropped its boxes, so the callback holds a handle, not
  // the bare pointer.
  const engine::Handle<Box_LevelUpBonus> self(this);
  // The costume is owed from the advert's reward on.
  Managers::Ads().ShowAds(
      {owed_grants::CostumeGrant(GrantKey(), _costumeName, kCause)},
      [self] {
        // The box grants the costume in this frame.
        if (Box_LevelUpBonus* box = self.Get()) {
          // The debt is settled only after the grant, so a cut between the two leaves the costume
          // owed, not lost. With the box gone neither step runs here.
          box->CompleteAD();
          owed_grants::Settle(box->GrantKey());
        }
      },
      kPlacement, engine::BigNumber(1), this);
}

void Box_LevelUpBonus::CompleteAD() {
  if (_particle) _particle->Emit(kTakenBurst);
  ShowTaken();
  Managers::Game().GainCustomize(_costumeName, kCause);
}

// The costume's name is part of the key, so the debts of two offers do not overwrite each other.
std::string Box_LevelUpBonus::GrantKey() const { return "LevelUpBonusAD_" + _costumeName; }

void Box_LevelUpBonus::ShowTaken() {
  // This flag turns off taps, SetButton and Advertising for the box from now on.
  _owned = true;
  if (_soldOutObj) _soldOutObj->SetActive(true);
  if (_adObj) _adObj->SetActive(false);
  if (_selectedObj) _selectedObj->SetActive(false);
  // Only the colour goes to half grey; the image keeps its own alpha.
  if (_image) _image->color = engine::Color(0.5f, 0.5f, 0.5f, _image->color.a);
}

Box_LevelUpBonus* Box_LevelUpBonus::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {220, 260});
  go->AddComponent<engine::ui::Image>();
  auto* box = go->AddComponent<Box_LevelUpBonus>();
  const engine::Handle<Box_LevelUpBonus> self(box);
  go->AddComponent<engine::ui::Button>()->onClick.Add(go, [self] {
    if (Box_LevelUpBonus* b = self.Get()) b->OnSelected();
  });
  engine::GameObject* icon = AddPanel(go, "Img_Icon", {0, 10}, {160, 160});
  box->_icon = icon->AddComponent<engine::ui::Image>();
  // The icon and the marks lie over the button, so they let touches through to the box's own
  // image, which takes the tap.
  box->_icon->raycastTarget = false;
  box->_selectedObj = AddPanel(go, "Selected", {0, 0}, {230, 270});
  box->_selectedObj->AddComponent<engine::ui::Image>()->raycastTarget = false;
  box->_selectedObj->SetActive(false);
  box->_adObj = AddPanel(go, "AD", {70, -100}, {60, 60});
  box->_adObj->AddComponent<engine::ui::Image>()->raycastTarget = false;
  box->_adObj->SetActive(false);
  box->_soldOutObj = AddPanel(go, "SoldOut", {0, 0}, {200, 100});
  box->_soldOutObj->AddComponent<engine::ui::Image>()->raycastTarget = false;
  box->_soldOutObj->SetActive(false);
  engine::GameObject* sparkle = engine::GameObject::Create("Sparkle", go);
  box->_particle = sparkle->AddComponent<engine::ParticleSystem>();
  return box;
}
