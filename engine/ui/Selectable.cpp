/*
 * Turns pointer events and calls from code into control state and change events. Clicks, slider
 * touches and focusing first check that the control is enabled and interactable; the value setters
 * do not. Those setters store the new value before notifying and stay silent when nothing changed,
 * so a handler that sets the same value again ends there.
 */
#include "engine/ui/Selectable.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Selectable::IsInteractable() const { return interactable && GroupsInteractable(*gameObject()); }

void PersistentCall::Invoke() const {
  GameObject* go = target.Get();
  if (!go || operation.empty()) return;
  if (argument.empty()) go->SendMessage(operation);
  else go->SendMessage(operation, std::any(argument));
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

bool Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return false;
  ++clickCount_;
  onClick.Invoke();
  // Calls set in data run after the code handlers, each on a target that still exists.
  const auto calls = persistentCalls;
  for (const auto& c : calls) c.Invoke();
  return true;
}

void Toggle::SetIsOn(bool on) {
  if (isOn_ == on) return;
  isOn_ = on;
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

float Slider::Clamp(float v) const {
  // Orders the bounds, so a reversed slider (10 to 0) still clamps to 0..10.
  const float lo = minValue < maxValue ? minValue : maxValue;
  const float hi = minValue < maxValue ? maxValue : minValue;
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float value) {
  const float v = Clamp(value);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
  // Also works reversed: value 4 on 10 to 0 gives 0.6.
  return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetFromScreen(float x) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  const Rect r = ScreenRectOf(*gameObject());
  if (r.width <= 0) return;
  // A touch at 150 on a slider starting at 100 and 200 wide gives 0.25, which is 2 on a range of 0
  // to 8.
  float t = (x - r.x) / r.width;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(PointerEventData& data) { SetFromScreen(data.position.x); }
void Slider::OnDrag(PointerEventData& data) { SetFromScreen(data.position.x); }

std::string InputField::Limit(std::string text) const {
  if (characterLimit <= 0) return text;
  return text::CutToUtf16Units(text, static_cast<std::size_t>(characterLimit));
}

void InputField::SetText(std::string text) {
  std::string limited = Limit(std::move(text));
  if (limited == text_) return;
  text_ = std::move(limited);
  onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) { text_ = Limit(std::move(text)); }

void InputField::ActivateInputField() {
  if (IsActiveAndEnabled() && IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that deactivates the field again does not raise it
  // twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

}  // namespace engine::ui
