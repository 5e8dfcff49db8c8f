#pragma once
// The long-press ring: Enable shows the ring and its frame (once), Disable hides both, FillAmount
// sets the ring's fill (the image keeps it within 0..1).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
}

class UI_HousingProgress : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _progress;   // the ring, on this object
  engine::Handle<engine::ui::Image> _parentImg;  // the frame, on the parent

  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void Enable();
  void Disable();
  void FillAmount(float value);
  bool IsActive() const { return _isActive; }

 private:
  bool _isActive = false;
};
