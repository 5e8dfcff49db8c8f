/*
 * Fetches one sprite from the scene's atlas component and shows it, once, at start.
 */
#include "devtools/scripts/Test_GetSprite.h"

#include "devtools/DevServer.h"
#include "devtools/scripts/Test_Atals.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

void Test_GetSprite::Start() {
  if (!devtools::IsDevServer()) return;
  // Roots are searched in order and the first Test_Atals found wins.
  if (engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene())
    for (const auto& root : scene->roots())
      if (Test_Atals* atlas = root->GetComponentInChildren<Test_Atals>(true)) {
        _atlas = engine::Handle<Test_Atals>(atlas);
        break;
      }
  if (!_atlas) return;
  // The result may be null, for instance when the atlas does not load, and is then assigned all
  // the same.
  const auto sprite = _atlas->GetSprite(_codeName);
  if (engine::ui::Image* image = _image.Get()) image->SetSprite(sprite);
  else if (engine::SpriteRenderer* renderer = _renderer.Get()) renderer->sprite = sprite;
}
