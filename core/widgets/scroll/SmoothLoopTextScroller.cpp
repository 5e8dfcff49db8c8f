/*
 * Loops a text without a visible seam by moving a strip that carries two copies of it to the left.
 * SetText fills, measures and places both copies, and Update does nothing until that has happened
 * once. One period is the text width plus the spacing.
 */
#include "core/widgets/scroll/SmoothLoopTextScroller.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/TextMetrics.h"

namespace {

// A copy's left edge at x along the strip's left edge, as wide as the text.
void PlaceAt(engine::ui::Text* text, float x, float width) {
  if (!text) return;
  auto* rt = text->gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!rt) return;
  rt->anchorMin = rt->anchorMax = {0, 0.5f};
  rt->pivot = {0, 0.5f};
  rt->sizeDelta.x = width;
  rt->anchoredPosition = {x, 0};
}

}  // namespace

void SmoothLoopTextScroller::Start() { TryInit(); }

void SmoothLoopTextScroller::TryInit() {
  engine::ui::Text* a = textA.Get();
  // An empty label leaves the scroller idle until SetText is called.
  if (a && !a->text().empty()) SetText(a->text());
}

void SmoothLoopTextScroller::SetText(const std::string& newText) {
  engine::ui::Text* a = textA.Get();
  engine::ui::Text* b = textB.Get();
  for (engine::ui::Text* label : {a, b}) {
    if (!label) continue;
    label->SetText(newText);
    if (Managers::Instance()) Managers::Font().SetupFont(*label);
  }
  // Measured after the font is set up, since the font decides the width.
  textWidth = a ? engine::ui::PreferredWidth(*a) : 0.0f;
  PlaceAt(a, 0, textWidth);
  PlaceAt(b, textWidth + spacing, textWidth);
  if (engine::ui::RectTransform* strip = scrollContent.Get()) strip->anchoredPosition = {0, 0};
  isInitialized = true;
}

void SmoothLoopTextScroller::Update() {
  if (!isInitialized) return;
  engine::ui::RectTransform* strip = scrollContent.Get();
  if (!strip) return;
  strip->anchoredPosition.x -= scrollSpeed * engine::Time::deltaTime();
  const float period = textWidth + spacing;
  // Adding a period, not resetting to 0, keeps the overshoot. With width 200 and spacing 50, -253
  // becomes -3, putting the first copy exactly where the second stood.
  if (strip->anchoredPosition.x <= -period) strip->anchoredPosition.x += period;
}
