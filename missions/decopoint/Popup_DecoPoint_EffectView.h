#pragma once
// The explanation of one decoration-point effect ("DecoPoint_EffectView"): its icon, its title
// with the rating's value in place of "Replace", and its description.
#include <tuple>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_DecoPoint_Reward.h"

namespace engine::ui {
class Image;
class Text;
}

class Popup_DecoPoint_EffectView : public SystemPopup {
 public:
  Popup_DecoPoint_EffectView() : SystemPopup("DecoPoint_EffectView") {}

  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _titleTMP = nullptr;
  engine::ui::Text* _contentTMP = nullptr;

  void Init(const Json_Model_DecoPoint_Reward& data);
  void InitPacked(std::tuple<Json_Model_DecoPoint_Reward> args) { Init(std::get<0>(args)); }

  static void Register();
};
