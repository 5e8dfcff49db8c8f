#pragma once
// The total-ability popup ("TotalAbility"): one line per furniture set ability in force, for the
// kinds "Set_Effect_01" to "Set_Effect_12"; its empty-list notice "Txt_Empty" hides once a line
// shows. The lines are built when the popup first starts. The back key and the close button
// close it.
#include <vector>

#include "core/popups/PopupLayout.h"

class Box_TotalAbility;

class Popup_TotalAbility : public SystemPopup {
 public:
  static constexpr int kFirstListedKind = 1;
  static constexpr int kLastListedKind = 12;

  Popup_TotalAbility() : SystemPopup("TotalAbility") {}

  void Start() override;
  const std::vector<Box_TotalAbility*>& BoxList() const { return _boxList; }

  // Registers the code-built layout.
  static void Register();

  engine::GameObject* _content = nullptr;
  engine::GameObject* _emptyNotice = nullptr;

 protected:
  void OnHide() override { Hide(); }

 private:
  std::vector<Box_TotalAbility*> _boxList;
};
