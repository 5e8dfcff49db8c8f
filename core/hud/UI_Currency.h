#pragma once
// The currency counters: a main-screen button with an amount label, an icon and a flying-icon
// emitter whose particles land on the icon. While enabled a counter hears every gain and use of
// money and redraws only for its own currency (UpdateText). Shot sends icons flying (the wallet
// reaches it through the operation "Shot"); on each arrival the icon punches and the coin sound
// plays, and with _disableOnArrival set the counter hides itself 0.3 s later. Enable only shows
// the counter (no tutorial test); Disable stops the emitter and hides it.
//
// The shop shortcut (most counters' press): outside a tutorial, the shop sound, the ink transition
// opening "Shop", the tab "Currency" two frames later and, when a category is given, that category
// of the currency panel "ShopMoneysPanel" 0.2 s after, with touches blocked meanwhile.
#include <string>
#include <string_view>

#include "core/widgets/UI_Button.h"
#include "engine/core/HandleJson.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/math/BigNumber.h"
#include "engine/tween/Tween.h"
#include "state/MoneyType.h"

namespace engine {
namespace ui {
class Canvas;
class Text;
}  // namespace ui
}  // namespace engine
struct CurrencyShot;

class UI_Currency : public UI_Button {
 public:
  static constexpr float kDisableAfterArrival = 0.3f;
  static constexpr float kMoneysPanelDelay = 0.2f;
  static constexpr int kCategoryFrames = 2;

  engine::Handle<engine::ui::Text> _heldTMP;
  engine::Handle<engine::GameObject> _icon;
  engine::Handle<engine::ParticleSystem> _attractedEffect;
  bool _disableOnArrival = false;  // the emitter's arrival calls AttractedWithDisable

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_heldTMP", _heldTMP);
    v("_icon", _icon);
    v("_attractedEffect", _attractedEffect);
    v("_disableOnArrival", _disableOnArrival);
  }

  void Awake() override;
  void OnDestroy() override;
  void Enable() override;
  void Disable() override;

  virtual void TryShowPopup() { UI_Button::TryShowPopup(); }
  virtual void UpdateText(MoneyType type) = 0;
  // Icons for amount: amount / 10 kept with its fraction, 1 to 10.
  static engine::BigNumber IconCount(const engine::BigNumber& amount);
  virtual void Shot(const engine::BigNumber& amount, engine::GameObject* target);
  virtual void Attracted();
  virtual void AttractedWithDisable();

  void ShotMessage(CurrencyShot shot);
  const engine::tween::TweenPtr& iconAttractedTween() const { return _iconAttractedTween; }

 protected:
  // Adds UpdateText to the wallet's gain and use events and draws type once.
  void ListenToWallet(MoneyType type);
  void StopListeningToWallet();
  // The amount label's text, in the language's font.
  void ShowAmount(std::string text);
  // panelCategory: the currency panel's category to select, or empty for none.
  void OpenShopShortcut(std::string_view panelCategory);

  engine::tween::TweenPtr _iconAttractedTween;
  engine::Handle<engine::ui::Canvas> _canvas;
};
