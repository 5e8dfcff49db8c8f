#pragma once
// An endless horizontal marquee: two copies of one text, one text width plus spacing apart, move
// left at scrollSpeed units a second of game time; once the first copy has moved a whole period
// out, the strip jumps back by that period, so the text runs with only spacing between its ends.
// SetText starts the strip again from 0; a text already in textA is taken at the start.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class SmoothLoopTextScroller : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> scrollContent;
  engine::Handle<engine::ui::Text> textA;
  engine::Handle<engine::ui::Text> textB;
  float scrollSpeed = 50.0f;
  float spacing = 50.0f;

  template <class V>
  void Visit(V& v) {
    v("scrollContent", scrollContent);
    v("textA", textA);
    v("textB", textB);
    v("scrollSpeed", scrollSpeed);
    v("spacing", spacing);
  }

  void Start() override;
  void Update() override;

  void SetText(const std::string& newText);

  float TextWidth() const { return textWidth; }
  bool IsInitialized() const { return isInitialized; }

 private:
  void TryInit();

  float textWidth = 0;
  bool isInitialized = false;
};
