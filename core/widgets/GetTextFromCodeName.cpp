/*
 * Keeps up to two labels filled with the translation of _codeName. ReadText does the work, called
 * on enable, on start and through the eReadText event, to which the component is subscribed while
 * enabled. With _isAwake off, the first two are skipped and the text waits for the event or a
 * direct call.
 */
#include "core/widgets/GetTextFromCodeName.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"

void GetTextFromCodeName::Awake() { gameObject()->SetTag("LocalizationText"); }

void GetTextFromCodeName::OnEnable() {
  Managers::Observer().eReadText.Add(this, &GetTextFromCodeName::ReadText);
  if (_isAwake) ReadText();
}

void GetTextFromCodeName::OnDisable() {
  if (Managers::Instance()) Managers::Observer().eReadText.Remove(this, &GetTextFromCodeName::ReadText);
}

void GetTextFromCodeName::Start() {
  _codeName.erase(std::remove(_codeName.begin(), _codeName.end(), ' '), _codeName.end());
  // A read made in OnEnable before this point used the code with its spaces, so the text is read
  // again.
  if (_isAwake) ReadText();
}

void GetTextFromCodeName::ReadText() {
  // Both labels may sit on this object; the world-space one is the second label found.
  if (!_text || !_tmp) {
    auto labels = gameObject()->GetComponents<engine::ui::Text>();
    if (!_text && !labels.empty()) _text = engine::Handle<engine::ui::Text>(labels[0]);
    if (!_tmp && labels.size() > 1) _tmp = engine::Handle<engine::ui::Text>(labels[1]);
  }
  // The placeholder is overwritten by the object's name on the first read, so later renames are
  // not followed.
  if (_codeName == "GameObjectName") _codeName = gameObject()->name();
  if (_text) _text->SetText(TranslateHandler::ReadText(_codeName, _text.Get(), nullptr));
  if (_tmp) _tmp->SetText(TranslateHandler::ReadText(_codeName, nullptr, _tmp.Get()));
}
