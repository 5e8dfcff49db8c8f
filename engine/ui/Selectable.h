#pragma once
// Controls that take input: buttons, toggles, sliders and input fields. A control is interactable
// when its own flag is set and every canvas group above allows interaction. A press reaches a
// control through the event system (touches) or through ui::Press (tests and the runner).
//
// A button's handlers are its onClick event (added in code) and its persistent calls (set in scene
// and template files): each names a target object, an operation registered by name and an
// optional text argument, as a scene binds a control to a public operation of a component.
//   {"type": "Button", "fields": {"onClick": [{"target": {"ref": "Popup_Shop"}, "operation": "Hide"}]}}
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Selectable : public Component {
 public:
  bool interactable = true;

  template <class V>
  void Visit(V& v) {
    v("interactable", interactable);
  }

  bool IsInteractable() const;
};

struct PersistentCall {
  Handle<GameObject> target;
  std::string operation;
  std::string argument;  // passed as a text when not empty

  template <class V>
  void Visit(V& v) {
    v("target", target);
    v("operation", operation);
    v("argument", argument);
  }
  void Invoke() const;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  std::vector<PersistentCall> persistentCalls;

  template <class V>
  void Visit(V& v) {
    Selectable::Visit(v);
    v("onClick", persistentCalls);
  }

  void OnPointerClick(PointerEventData& data) override;
  // Runs the handlers when the button is active and interactable; returns whether it did.
  bool Click();
  int clickCount() const { return clickCount_; }

 private:
  int clickCount_ = 0;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;

  template <class V>
  void Visit(V& v) {
    Selectable::Visit(v);
    v("isOn", isOn_);
  }

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  void OnPointerClick(PointerEventData& data) override;

 private:
  bool isOn_ = false;
};

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  template <class V>
  void Visit(V& v) {
    Selectable::Visit(v);
    v("minValue", minValue);
    v("maxValue", maxValue);
    v("wholeNumbers", wholeNumbers);
    v("value", value_);
  }

  float value() const { return value_; }
  // Clamped to the range (and rounded for whole numbers); raises onValueChanged when it changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value) { value_ = Clamp(value); }
  float normalizedValue() const;
  // Pressing or dragging sets the value from the touch's place along the slider (left to right).
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  float Clamp(float v) const;
  void SetFromScreen(float x);
  float value_ = 0.0f;
};

class InputField : public Selectable, public IPointerClickHandler {
 public:
  // UTF-16 code units (a character beyond the basic plane counts 2; text is stored as UTF-8); 0 is
  // no limit. A character that would pass the limit is refused whole.
  int characterLimit = 0;
  // Off: the text is shown as typed, markup tags included (they style nothing).
  bool richText = true;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  template <class V>
  void Visit(V& v) {
    Selectable::Visit(v);
    v("text", text_);
    v("characterLimit", characterLimit);
    v("richText", richText);
  }

  const std::string& text() const { return text_; }
  // Typed or pasted text: cut to the limit; raises onValueChanged when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends editing: raises onEndEdit with the text.
  void DeactivateInputField();
  void OnPointerClick(PointerEventData& data) override;

 private:
  std::string Limit(std::string text) const;
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine::ui
