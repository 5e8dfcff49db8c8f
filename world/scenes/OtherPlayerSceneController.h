#pragma once
// What the visited town's scene keeps for the whole run: the special decorations of visited towns,
// each adding itself when it is created. The list is never emptied; handles of decorations whose
// scene is gone read as empty.
#include <vector>

#include "engine/core/Object.h"

class SpecialDeco;

class OtherPlayerSceneController {
 public:
  static std::vector<engine::Handle<SpecialDeco>>& SpecialDecoList() {
    static std::vector<engine::Handle<SpecialDeco>> list;
    return list;
  }
};
