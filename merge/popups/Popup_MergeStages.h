#pragma once
// The item log of one line ("MergeStages"): one box per level of the line, from level 1 up,
// filled by the opener at once (CreateBox, or Init by name). Opening it for a line never played
// makes the log rows of all its levels.
#include <tuple>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "merge/board/MergeItemCategory.h"

namespace engine {
class ParticleSystem;
}
class Box_MergeStages;

class Popup_MergeStages : public SystemPopup {
 public:
  static constexpr float kBoxSpacing = 190;
  static constexpr int kBoxesPerRow = 4;

  Popup_MergeStages() : SystemPopup("MergeStages") {}

  engine::GameObject* _content = nullptr;
  engine::ParticleSystem* _diamondEffect = nullptr;

  // The boxes of the line's levels 1 to its top level; none for a line without levels.
  void CreateBox(MergeItemCategory category);
  void Init(MergeItemCategory category) { CreateBox(category); }
  void InitPacked(std::tuple<MergeItemCategory> args) { Init(std::get<0>(args)); }
  // The diamond effect from start toward the coffee-bean counter: val / 10 particles (at most
  // 10), emitted at that rate (1 below 2) for rate x 0.05 + 0.1 seconds.
  void DiamondShot(int val, engine::GameObject* start);

  const std::vector<Box_MergeStages*>& Boxes() const { return _boxList; }

  // Registers the code-built layout and the Init operation.
  static void Register();

 private:
  std::vector<Box_MergeStages*> _boxList;
};
