#pragma once
// The bonus ladder of a token event ("TokenEventBonusList"): one Box_TokenEventBonusList per bonus,
// with its target, reward and claimed mark.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Image;
}
class Box_TokenEventBonusList;
struct TokenEventData;

class Popup_TokenEventBonusList : public SystemPopup {
 public:
  static constexpr const char* kName = "TokenEventBonusList";

  Popup_TokenEventBonusList() : SystemPopup(kName) {}

  engine::ui::Image* _outline = nullptr;
  engine::GameObject* _content = nullptr;

  // outline: the event's outline colour, when its theme has one.
  void Init(TokenEventData* eventData, std::optional<std::array<int, 4>> outline);
  void OnHide() override;

  const std::vector<Box_TokenEventBonusList*>& Boxes() const { return _boxList; }

  static void Register();

 private:
  TokenEventData* _eventData = nullptr;
  std::vector<Box_TokenEventBonusList*> _boxList;
};
