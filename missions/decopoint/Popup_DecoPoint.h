#pragma once
// The decoration-point popup ("DecoPoint"): the player's points, the starting rating 1 and one
// row per rating, drawn afresh at every opening (rows made before are reused).
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Text;
}
class Box_DecoPoint_Reward;

class Popup_DecoPoint : public SystemPopup {
 public:
  Popup_DecoPoint() : SystemPopup("DecoPoint") {}

  engine::ui::Text* _decopointTMP = nullptr;
  engine::ui::Text* _firstTMP = nullptr;
  engine::GameObject* _boxContent = nullptr;
  std::vector<engine::Handle<Box_DecoPoint_Reward>> _decoBoxLists;

  void OnEnable() override;
  void OnDisable() override;
  void Init();
  void SetBox();
  Box_DecoPoint_Reward* CreateBox();

  static void Register();
};
