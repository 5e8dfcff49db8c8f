/*
 * Drives one pooled label through a cycle: SetGUI chooses a face, fills it, positions it and
 * activates the object, then Play animates it and finally frees it. The chosen face is remembered
 * in _iconFace, which Play reads to decide what to fade. SetGUI has to come first, because Play
 * takes its end height from the position it finds.
 */
#include "restaurant/payment/MoneyTextUI.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {

void Show(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

// Setting the colour again also undoes the previous use's fade, which left the label at alpha 0.
void SetUpLabel(engine::ui::Text* label, std::string text) {
  if (!label) return;
  label->SetText(std::move(text));
  label->color = engine::Color::White();
  Managers::Font().SetupFont(*label);
}

}  // namespace

void MoneyTextUI::OnDestroy() {
  if (_fadeSeq) _fadeSeq->Kill();
}

void MoneyTextUI::PlaceAbove(const engine::Transform& target) {
  const engine::Vector3 at = target.position();
  transform().SetPosition({at.x, at.y + kHeightAboveTarget, at.z});
}

void MoneyTextUI::SetGUI(const engine::Transform& target, MoneyType moneyType, const engine::BigNumber& money) {
  _iconFace = false;
  Show(_moneyTMP.Get(), true);
  Show(_itemImage.Get(), false);
  Show(_itemTMP.Get(), false);
  SetUpLabel(_moneyTMP.Get(), TranslateHandler::GetPriceText(moneyType, money));
  PlaceAbove(target);
  Enable();
}

void MoneyTextUI::SetGUI(const engine::Transform& target, const std::string& iconName, int32_t value) {
  _iconFace = true;
  Show(_moneyTMP.Get(), false);
  Show(_itemImage.Get(), true);
  Show(_itemTMP.Get(), true);
  if (engine::ui::Image* image = _itemImage.Get()) {
    image->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, iconName));
    image->color = engine::Color::White();
  }
  SetUpLabel(_itemTMP.Get(), engine::text::FormatInt(value));
  PlaceAbove(target);
  Enable();
}

void MoneyTextUI::Play() {
  namespace tw = engine::tween;
  // A text reused in mid-animation must drop its old sequence, or that sequence's closing callback
  // would hide the new content early.
  if (_fadeSeq) _fadeSeq->Kill();
  engine::Transform& t = transform();
  _fadeSeq = tw::MakeSequence();
  _fadeSeq->SetTarget(gameObject());
  _fadeSeq->Append(tw::LocalMoveY(t, t.localPosition().y + kRise, kRiseSeconds));
  if (_iconFace) {
    if (engine::ui::Image* image = _itemImage.Get()) {
      image->SetAlpha(1);
      _fadeSeq->Append(tw::Fade(*image, 0, kFadeSeconds));
    }
    if (engine::ui::Text* count = _itemTMP.Get()) {
      // Join runs the count's fade alongside the image's. Without an image the last step is the
      // rise, so joining would fade the count while it climbs; Append makes it wait.
      if (_itemImage) _fadeSeq->Join(tw::Fade(*count, 0, kFadeSeconds));
      else _fadeSeq->Append(tw::Fade(*count, 0, kFadeSeconds));
    }
  } else if (engine::ui::Text* money = _moneyTMP.Get()) {
    _fadeSeq->Append(tw::Fade(*money, 0, kFadeSeconds));
  }
  // The callback holds a handle, not a raw pointer, so it does nothing if the component is gone by
  // then.
  engine::Handle<MoneyTextUI> self(this);
  _fadeSeq->AppendCallback([self] {
    if (MoneyTextUI* me = self.Get()) me->Disable();
  });
}

void MoneyTextUI::Enable() {
  IsActivated = true;
  gameObject()->SetActive(true);
}

void MoneyTextUI::Disable() {
  IsActivated = false;
  gameObject()->SetActive(false);
}

bool MoneyTextUI::IsPoolable() const { return !IsActivated; }
