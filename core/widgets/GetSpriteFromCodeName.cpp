/*
 * Looks up a sprite by _codeName in Start and puts it on an image or a sprite renderer, the target
 * also deciding which atlas is used. GetSprite can be called again after _codeName changes.
 */
#include "core/widgets/GetSpriteFromCodeName.h"

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"

void GetSpriteFromCodeName::Awake() {
  _renderer = engine::Handle<engine::SpriteRenderer>(gameObject()->GetComponent<engine::SpriteRenderer>());
}

void GetSpriteFromCodeName::Start() { GetSprite(); }

void GetSpriteFromCodeName::GetSprite() {
  ResourceManager& res = Managers::Resource();
  // The layer is checked first, so on this layer _image is left alone even when set.
  if (gameObject()->layer() == kHiddenObstacleLayer) {
    if (_renderer) {
      _renderer->sprite = res.GetSprite(AtlasType::Obstacle, _codeName);
      _renderer->color = engine::Color(0, 0, 0, 0);
    }
  } else if (_image) {
    _image->SetSprite(res.GetSprite(AtlasType::Icon, _codeName));
  } else if (_renderer) {
    _renderer->sprite = res.GetSprite(AtlasType::Furniture, _codeName);
  }
}
