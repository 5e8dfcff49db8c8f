#pragma once
// The update popup ("RequireUpdate"): type 0 the forced form (below the gate's limit version; it
// offers only the update), type 1 the recommended form. Closing goes on with the maintenance check
// and the sign-in. The back key does nothing.
#include <string>
#include <tuple>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"

class Popup_RequireUpdate : public SystemPopup {
 public:
  Popup_RequireUpdate() : SystemPopup("RequireUpdate") {}

  engine::Handle<engine::GameObject> _forcedPanel;
  engine::Handle<engine::GameObject> _recomPanel;
  engine::Handle<engine::ui::Text> _limitVersionTMP;
  engine::Handle<engine::ui::Text> _recomVersionTMP;
  engine::Handle<engine::ui::Text> _curVersionTMP;
  std::string _updateUrl;

  void Awake() override;
  void Init(int type, std::string url);
  void InitPacked(std::tuple<int, std::string> args) { Init(std::get<0>(args), std::get<1>(args)); }
  // Opens the store page.
  void Move();

  static void Register();

 protected:
  void OnHideEffects() override;
};
