/*
 * Runs the main screen's inventory button and the icons that fly into it. A pickup is meant to go
 * through EnableForAbsorption, then AttractedEffectShot, which raises the canvas and plays the
 * effect; every arriving particle calls Bounce, whose sequence ends by restarting the delayed
 * hide. That last step lowers the canvas and matches the button's visibility to the main UI. Awake
 * and Start set up the effect table and the two reusable tweens this relies on.
 */
#include "shop/inventory/UI_Inventory.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr std::string_view kEffectPrefix = "Effect_";

}  // namespace

void UI_Inventory::Awake() {
  UI_Button::Awake();
  // Published here so that others, such as the inventory popup on closing, can reach the button.
  Managers::UI().InventoryUI = this;
  _attractedEffectDic.clear();
  for (const auto& effect : _attractedEffectList) {
    engine::ParticleSystem* system = effect.Get();
    if (!system) continue;
    std::string key = system->gameObject()->name();
    // Cuts the prefix only at the very start: "Effect_Diamond" is stored as "Diamond", and a name
    // without it is kept whole.
    if (key.rfind(kEffectPrefix, 0) == 0) key.erase(0, kEffectPrefix.size());
    _attractedEffectDic[key] = effect;
    engine::Handle<UI_Inventory> self(this);
    // The listener is added under this button as its owner, which is what OnDestroy uses to remove
    // it again.
    system->particleArrived.Add(this, [self](int) {
      if (UI_Inventory* button = self.Get()) button->Bounce();
    });
  }
}

void UI_Inventory::Start() {
  UI_Button::Start();
  _canvas = engine::Handle<engine::ui::Canvas>(gameObject()->GetComponentInParent<engine::ui::Canvas>());
  engine::Handle<UI_Inventory> self(this);
  // Created paused and kept after it completes, so each landing can restart the same tween instead
  // of making a new one.
  _disableTween = engine::tween::DelayedCall(kHideDelay, [self] {
                    UI_Inventory* button = self.Get();
                    if (!button) return;
                    if (engine::ui::Canvas* canvas = button->_canvas.Get()) canvas->sortingOrder = kRestingOrder;
                    button->gameObject()->SetActive(Managers::UI().IsMainUIActivated);
                  })
                      ->SetAutoKill(false)
                      ->Pause();
  _bounceSeq = engine::tween::MakeSequence();
  if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>())
    _bounceSeq->Append(engine::tween::PunchAnchorPos(*rect, {0, 10}, 0.3f, 12, 1));
  // The wait starts after the 0.3 s punch, so the button rests about 1.3 s after the last bounce;
  // another bounce in between starts the sequence over.
  _bounceSeq->AppendCallback([self] {
    if (UI_Inventory* button = self.Get()) button->RestartDelayedHide();
  });
  _bounceSeq->SetAutoKill(false);
  _bounceSeq->Pause();
  CheckNotice();
}

void UI_Inventory::OnDestroy() {
  for (const auto& effect : _attractedEffectList)
    if (engine::ParticleSystem* system = effect.Get()) system->particleArrived.Remove(this);
  // With auto-kill off, neither tween ends by itself, so both are killed along with the button.
  if (_bounceSeq) _bounceSeq->Kill();
  if (_disableTween) _disableTween->Kill();
  UI_Button::OnDestroy();
}

void UI_Inventory::CheckNotice() {
  if (engine::GameObject* dot = _ui_Notice.Get()) dot->SetActive(DataFinder::General().Check_Notice_Item_Inventory());
}

void UI_Inventory::TryShowPopup() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The click sound has already played by now, so a tap is heard even when an open popup keeps the
  // inventory shut.
  if (Managers::UI().AnyPopupVisible()) return;
  UI_Button::TryShowPopup();
}

int UI_Inventory::SortingOrder() const {
  const engine::ui::Canvas* canvas = _canvas.Get();
  return canvas ? canvas->sortingOrder : 0;
}

void UI_Inventory::AttractedEffectShot(const std::string& key, engine::GameObject* target) {
  // A hidden button takes no effects, so EnableForAbsorption has to come before this call when the
  // main UI is off.
  if (!gameObject()->activeInHierarchy()) return;
  auto it = _attractedEffectDic.find(key);
  engine::ParticleSystem* system = it != _attractedEffectDic.end() ? it->second.Get() : nullptr;
  if (!system) return;
  if (engine::ui::Canvas* canvas = _canvas.Get()) canvas->sortingOrder = kAbsorbingOrder;
  // Drops the target of an earlier shot, which would otherwise still hold when this one starts
  // from the touch position.
  system->anchor = {};
  system->rateOverTime = 1;
  system->duration = 0.15f;
  system->attractor = engine::Handle<engine::GameObject>(gameObject());
  if (target) {
    system->anchor = engine::Handle<engine::GameObject>(target);
  } else {
    const engine::Vector2 touch = engine::Input::mousePosition();
    system->gameObject()->transform().SetPosition({touch.x, touch.y, 0});
  }
  system->Play();
}

void UI_Inventory::EnableForAbsorption() {
  // A hide still pending from the previous icon could otherwise switch the button off while the
  // next one is in flight.
  if (_disableTween) _disableTween->Pause();
  gameObject()->SetActive(true);
}

void UI_Inventory::Bounce() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_ItemGet);
  if (_bounceSeq) _bounceSeq->Restart();
}

void UI_Inventory::RestartDelayedHide() {
  if (_disableTween) _disableTween->Restart();
}
