#pragma once
// The floor-paint popup ("FlatPaint"): the floor-tile list, the three tool buttons, confirm and
// cancel; its object carries the floor-paint controller. It leaves the town visible and touchable
// above its bottom panel. The back key cancels painting (asking first when something was painted).
#include <string>
#include <tuple>

#include "core/popups/PopupLayout.h"

class FlatPaintBoxView;
class FlatController;

class Popup_FlatPaint : public SystemPopup {
 public:
  // Frames between Init and the list's jump to the chosen tile.
  static constexpr int kGotoFrames = 5;

  Popup_FlatPaint() : SystemPopup("FlatPaint") {}

  void OnEnable() override;
  // The chosen tile; 5 frames later the list jumps to its cell.
  void Init(std::string seletedFlat);
  void InitPacked(std::tuple<std::string> args) { Init(std::move(std::get<0>(args))); }

  static void Register();

  FlatPaintBoxView* _boxView = nullptr;
  FlatController* _controller = nullptr;
  std::string SeletedBoxName;

 protected:
  void OnHide() override;
};
