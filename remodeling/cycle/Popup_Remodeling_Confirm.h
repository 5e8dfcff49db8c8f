#pragma once
// "Remodeling_Confirm": the normal or the premium confirmation of a remodel. Before the player's
// first remodel the confirm closes every popup and starts the remodel tutorial, which makes that
// remodel itself; otherwise it asks the panel that opened it to remodel, then closes.
#include "core/popups/PopupLayout.h"
#include "engine/core/Object.h"

class RemodelingPanel;

class Popup_Remodeling_Confirm : public SystemPopup {
 public:
  static constexpr int kPrice = 500;
  static constexpr int kTutorial = 25;

  Popup_Remodeling_Confirm() : SystemPopup("Remodeling_Confirm") {}

  void Init(bool isPremium, RemodelingPanel* panel);
  void OnRemodeling(bool isPremium);
  // Remodels without closing and without the tutorial test.
  void StartRemodeling(bool isPremium);
  void OnConfirm() { OnRemodeling(_isPremium); }
  bool IsPremium() const { return _isPremium; }
  static void Register();

  engine::GameObject* _defaultPanel = nullptr;
  engine::GameObject* _premiumPanel = nullptr;
  engine::ui::Text* _churTMP = nullptr;

 private:
  engine::Handle<RemodelingPanel> _remodelingPanel;
  bool _isPremium = false;
};
