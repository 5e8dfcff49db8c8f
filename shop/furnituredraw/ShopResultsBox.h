#pragma once
// The closed box on the furniture draw popup: when its opening reaches its end it plays its effect
// and fades away.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class Popup_ShopGacha;
namespace engine {
class ParticleSystem;
namespace ui {
class Image;
}
}  // namespace engine

class ShopResultsBox : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  engine::Handle<engine::ParticleSystem> _boxEffect;
  engine::Handle<Popup_ShopGacha> _shopResultsPopup;
  engine::Handle<engine::ui::Image> _image;

  void Awake() override;
  // The opening's end: the effect plays and the box's picture fades out.
  void Opend();
  // A new draw shows the closed box again.
  void ShowClosed();
};
