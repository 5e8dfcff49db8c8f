/*
 * Asks the banner entries whether they apply and hides the holder when none does. When the
 * main-screen controls come up, the request goes through the popup manager's CheckBanner; when
 * they go down, the holder hides directly. CheckBanner leaves its result in _hasBanner, and Enable
 * relies on it, so a check must have found an entry before Enable can show the holder.
 */
#include "core/hud/panels/UI_Banner.h"

#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_Tutorial.h"

void UI_Banner::Awake() {
  ObserverManager& hub = Managers::Observer();
  hub.eEnableCameraUI.Add(this, [] { Managers::UI().CheckBanner(); });
  hub.eDisableCameraUI.Add(this, [this] { Disable(); });
  Managers::UI().Banner = this;
}

void UI_Banner::Start() { CheckBanner(); }

void UI_Banner::OnDestroy() {
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eEnableCameraUI.Remove(this);
  hub.eDisableCameraUI.Remove(this);
  // The slot is cleared only if it still points here, so another banner registered since then is
  // kept.
  if (Managers::UI().Banner.Get() == this) Managers::UI().Banner = nullptr;
}

void UI_Banner::CheckBanner() {
  // Stops re-entry: if an entry or the page dots call back into CheckBanner, the inner call
  // returns at once.
  if (_checkBanner) return;
  _checkBanner = true;
  engine::GameObject* content = _bannerContent.Get();
  engine::GameObject* list = content ? content->FirstChild() : nullptr;
  if (!list || list->childCount() == 0) {
    _hasBanner = false;
    Disable();
  } else {
    int shown = 0;
    // Over a snapshot: an entry's check may change the list.
    std::vector<engine::Handle<engine::GameObject>> entries;
    for (std::size_t i = 0; i < list->childCount(); ++i) entries.emplace_back(list->child(i));
    for (const auto& handle : entries) {
      engine::GameObject* entry = handle.Get();
      if (!entry) continue;
      // Each entry starts hidden and has to switch itself on during its check. If one of three
      // does, shown is 1 and the holder stays.
      entry->SetActive(false);
      entry->SendMessage("CheckLevelCondition");
      if (entry->activeSelf()) ++shown;
    }
    _hasBanner = shown > 0;
    if (!_hasBanner) Disable();
  }
  if (engine::GameObject* dots = _indicator.Get()) dots->SendMessage("UpdateState");
  _checkBanner = false;
}

void UI_Banner::Enable() {
  const auto line = DataFinder::General().FindClientTutorialCodeNameBy(kTutorialLine);
  if (!line || !line->Clear || !_hasBanner) return;
  if (Managers::Tutorial().IsTutorial) {
    Disable();
    return;
  }
  gameObject()->SetActive(true);
  // The earlier result may be out of date, so the entries are asked again once the holder is
  // active, and this check can hide it again.
  CheckBanner();
}

void UI_Banner::Disable() { gameObject()->SetActive(false); }
