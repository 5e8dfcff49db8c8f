#pragma once
// The tappable icon of a preview's landmark: a tap opens the landmark's purchase popup. Its order
// is its own sorting group's (in itself or its children, else on a parent); its y is the
// landmark's.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/core/Object.h"
#include "world/touch/ITouchable.h"

namespace engine {
class SortingGroup;
}
class PreviewFurniture;

class PreviewLandmarkIcon : public engine::Component, public ITouchable {
 public:
  engine::Handle<PreviewFurniture> _targetLandmark;

  template <class V>
  void Visit(V& v) {
    v("_targetLandmark", _targetLandmark);
  }

  void Awake() override;

  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override;
  float GetYPos() override;

 private:
  engine::Handle<engine::SortingGroup> _sortingGroup;
};
