#pragma once
// The layer "UI_TouchGuide" that pools touch guides: a request takes the first hidden guide (shown
// again) or makes a new one, so several guides can show at once; hiding keeps them for reuse.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

enum class TouchGuideDir : int;
class TouchGuide;

class UI_TouchGuide : public engine::Component {
 public:
  void SetGuide(engine::GameObject* target, float spacing, float size, float offsetX, float offsetY,
                std::string_view key, bool autoHide, bool camLock, bool showHand, TouchGuideDir dir);
  TouchGuide* GetGuide();
  void Disable(bool isGuide);
  // At least one guide shows.
  bool isActive() const;
  const std::vector<engine::Handle<TouchGuide>>& Guides() const { return _touchGuideList; }

 private:
  // A new guide under the layer: the guide, its ring "Circle" and its hand "Hand".
  TouchGuide* MakeGuide();

  std::vector<engine::Handle<TouchGuide>> _touchGuideList;
};
