#pragma once
// A popup that stands in for a real one before it exists (in tests): it records the arguments
// of every Init and closes on command, so a feature can be tested against the popups it opens.
//   StandInPopup::Register("Shop");              // "Popup_Shop" now exists in this host
//   Managers::UI().ShowPopupWith("Shop", 3);
//   StandInPopup::Find("Shop")->InitArgs<int>(0) == std::tuple{3}
// Its layout: Popup_<name> / Container / Txt_Title (the name) and Btn_Close (runs Hide).
#include <any>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/popups/PopupBase.h"
#include "engine/core/GameObject.h"

class StandInPopup : public PopupBase {
 public:
  // Every Init's packed arguments (std::tuple<...>), in call order.
  std::vector<std::any> initCalls;
  int hideCalls = 0;        // Hide calls that closed the popup
  int forcedHideCalls = 0;

  void RecordInit(std::any packed) { initCalls.push_back(std::move(packed)); }
  // The arguments of the i-th Init, as the types they were sent with; throws std::bad_any_cast
  // for other types.
  template <class... A>
  std::tuple<A...> InitArgs(std::size_t i) const {
    return std::any_cast<std::tuple<A...>>(initCalls.at(i));
  }
  // Closes as the player would (the normal Hide).
  void Close() { Hide(); }

  void ForcedHide() override;

  // Makes "Popup_" + name a stand-in in the current host.
  static void Register(std::string_view name);
  // The stand-in's kept instance, or null before it was first requested.
  static StandInPopup* Find(std::string_view name);

 protected:
  void OnHideEffects() override { ++hideCalls; }
};

// Calls a popup's Init by name with packed arguments: stand-ins record them; a real popup registers
// the operation "Init" taking std::tuple<A...>. Returns how many components took it.
template <class... A>
int SendPopupInit(engine::GameObject* popup, A&&... args) {
  if (!popup) return 0;
  std::any packed(std::make_tuple(std::forward<A>(args)...));
  int n = 0;
  for (StandInPopup* s : popup->GetComponents<StandInPopup>()) {
    s->RecordInit(packed);
    ++n;
  }
  return n + popup->SendMessage("Init", packed);
}
