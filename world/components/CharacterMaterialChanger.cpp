/*
 * Loads the material by its path at Start and puts it on the object's mesh renderer; without a
 * renderer nothing is loaded.
 */
#include "world/components/CharacterMaterialChanger.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"

void CharacterMaterialChanger::Start() {
  _mesh = gameObject()->GetComponent<engine::MeshRenderer>();
  if (engine::MeshRenderer* mesh = _mesh.Get()) mesh->material = engine::Assets::Load<engine::Material>(_material);
}
