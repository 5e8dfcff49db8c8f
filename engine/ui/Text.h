#pragma once
// A text label (screen or world text): the shown text, kept verbatim with its inline tags
// ("<sprite=1>", "<color=#fff>"), the font asset's path, the material's name, the size and the
// alignment (top left unless set).
// Nothing is drawn; RefreshFont counts the refreshes a renderer would make.
#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2, Justified = 3 };
// Midline: the middle of the text's own lines (its ascent and descent), not of the rectangle.
enum class VerticalAlignment { Top = 0, Middle = 1, Bottom = 2, Baseline = 3, Midline = 4, Capline = 5 };

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string initial) : text_(std::move(initial)) {}

  template <class V>
  void Visit(V& v) {
    Graphic::Visit(v);
    v("text", text_);
    v("font", font_);
    v("material", material_);
    v("fontSize", fontSize);
    v("horizontalAlignment", horizontalAlignment);
    v("verticalAlignment", verticalAlignment);
  }

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // The font asset's path, empty when the label has none.
  const std::string& font() const { return font_; }
  bool HasFont() const { return !font_.empty(); }
  // Takes the font and the font's own material.
  void SetFont(const std::shared_ptr<const FontAsset>& font);
  const std::string& material() const { return material_; }
  void SetMaterial(std::string name) { material_ = std::move(name); }

  void RefreshFont() { ++refreshCount_; }
  int refreshCount() const { return refreshCount_; }

  float fontSize = 36.0f;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;

 private:
  std::string text_;
  std::string font_;
  std::string material_;
  int refreshCount_ = 0;
};

}  // namespace engine::ui
