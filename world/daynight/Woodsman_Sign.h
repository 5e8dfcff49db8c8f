#pragma once
// The woodsman's sign: at night it shows its lit picture and its light object, by day the unlit
// picture without the light. It follows night and day from its first start and sets no state of
// its own then.
#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SpriteRenderer.h"

class Woodsman_Sign : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> _renderer;
  std::shared_ptr<const engine::Sprite> _imgOn;
  std::shared_ptr<const engine::Sprite> _imgOff;
  engine::Handle<engine::GameObject> _Light;

  template <class V>
  void Visit(V& v) {
    v("_renderer", _renderer);
    v("_imgOn", _imgOn);
    v("_imgOff", _imgOff);
    v("_Light", _Light);
  }

  void Start() override;
  void OnDestroy() override;
  void LightOn();
  void LightOff();

 private:
  bool _subscribed = false;
};
