#pragma once
// A chooser cell's part that takes its row index from the list ("ScrollCellIndex"): on first use
// it finds the list above it and its own box, then shows the list's row at that index.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class BoxView_ProfileImage;
class BoxView_ProfileFrame;
class Box_ProfileImage;
class Box_ProfileFrame;

class ProfileImageBoxScrollIndex : public engine::Component {
 public:
  engine::Handle<BoxView_ProfileImage> _boxView;
  engine::Handle<Box_ProfileImage> _itemBox;
  void ScrollCellIndex(int idx);
};

class ProfileFrameBoxScrollIndex : public engine::Component {
 public:
  engine::Handle<BoxView_ProfileFrame> _boxView;
  engine::Handle<Box_ProfileFrame> _itemBox;
  void ScrollCellIndex(int idx);
};
