#pragma once
// One wanted item on an order card: its picture, and a tick while the board holds it. A tap opens
// the item's line in "MergeStages" (never during a tutorial).
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "merge/board/MergeItemType.h"

namespace engine::ui {
class Image;
}

class MergeMissionItem : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _checkIcon;
  engine::Handle<engine::ui::Image> _image;

  void Init(MergeItemType type);
  void Enable();
  void Disable();
  void Completable(bool completable);
  void OnShowMergeStagesPopup();

  bool IsActivated() const { return _isActivated; }
  bool IsCompletable() const { return _isCompletable; }
  MergeItemType Type() const { return _type; }

  // A pooled wanted item under parent.
  static MergeMissionItem* Make(engine::GameObject* parent);

 private:
  bool _isActivated = false;
  bool _isCompletable = false;
  MergeItemType _type = MergeItemType::None;
};
