#pragma once
// The notice of a locked house ("LockPlayerHouse"): type 1 (a house owned but not in use) leads to
// the housing popup's House tab, type 0 (no house owned) to the shop's houses.
#include <tuple>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Text;
}

class Popup_LockPlayerHouse : public SystemPopup {
 public:
  Popup_LockPlayerHouse() : SystemPopup("LockPlayerHouse") {}

  engine::ui::Text* _contentTMP = nullptr;

  void Init(int type);
  void InitPacked(std::tuple<int> args) { Init(std::get<0>(args)); }
  void Goto();
  int Type() const { return _type; }

  static void Register();

 private:
  int _type = 0;
};
