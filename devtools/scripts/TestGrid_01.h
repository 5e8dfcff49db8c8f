#pragma once
// Grid layout tests around its own cell: rings of cells coloured by side, and a block of blue
// circles whose names are logged nearest first. Circles are reused from the inactive ones of a
// list, or made from the list's template.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Color.h"

class TestGrid_01 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _circle_01;  // templates carrying a TestCircle
  engine::Handle<engine::GameObject> _circle_02;
  int _slotNum_01 = 0;
  int _slotNum_02 = 0;
  std::vector<engine::Handle<engine::GameObject>> _circleList_01;
  std::vector<engine::Handle<engine::GameObject>> _circleList_02;

  template <class V>
  void Visit(V& v) {
    v("_circle_01", _circle_01);
    v("_circle_02", _circle_02);
    v("_slotNum_01", _slotNum_01);
    v("_slotNum_02", _slotNum_02);
  }

  // Logs the digit value of each character. (Parenthesised: test code has a TEST macro.)
  void(TEST)(std::string foo);
  // One ring of cells per size 1 .. _slotNum_01 - 1 (the cells at that many steps), its four sides
  // cyan, red, green and blue.
  void StartTest_01();
  void StartTest_02();

 private:
  engine::GameObject* Place(std::vector<engine::Handle<engine::GameObject>>& list,
                            const engine::Handle<engine::GameObject>& circle, float x, float y, engine::Color color);
};
