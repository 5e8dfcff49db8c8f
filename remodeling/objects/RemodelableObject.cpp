/*
 * Carries the life cycle shared by the remodelable objects and their access to the remodeling data
 * and effects. Awake fixes the type and registers, Start shows the equipped row through the
 * subclass's ChangeAppearance, and OnDestroy deregisters. The picture cache at the end serves the
 * kinds drawn with atlas sprites.
 */
#include "remodeling/objects/RemodelableObject.h"

#include "core/AtlasType.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "remodeling/RemodelingManager.h"

void RemodelableObject::Awake() {
  // Type holds the default Floor_Square until this runs, so registering first would hand the
  // manager an object of the wrong type.
  SetType();
  Register();
}

void RemodelableObject::Start() {
  if (ShowsOnStart()) ChangeAppearance(DataFinder::Remodeling().GetEquipped(Type).Index);
}

void RemodelableObject::OnDestroy() {
  if (Managers::Instance()) Deregister();
}

void RemodelableObject::Register() { Managers::Remodeling().AddRemodelableObject(this); }

void RemodelableObject::Deregister() { Managers::Remodeling().RemoveRemodelableObject(this); }

void RemodelableObject::MarkEquipped(int32_t index) const { DataFinder::Remodeling().SetEquipped(index, Type); }

Json_Model_Remodeling RemodelableObject::GivenRow(int32_t index) const {
  return DataFinder::Remodeling().FindModelRemodelingBy(index);
}

// Can differ from GivenRow(index) after MarkEquipped, because marking changes nothing during a
// visit to another town.
Json_Model_Remodeling RemodelableObject::EquippedRow() const { return DataFinder::Remodeling().GetEquipped(Type); }

void RemodelableObject::PlayEffect(engine::Vector2 pos, EffectType effect, float size) {
  Managers::Effect().PlayEffect(pos, effect, size, 1, 0);
}

std::shared_ptr<const engine::Sprite> RemodelingPictureCache::Get(const std::string& name) {
  if (auto it = _cache.find(name); it != _cache.end()) return it->second;
  std::shared_ptr<const engine::Sprite> sprite;
  if (engine::Resources::IsPlainName(name)) sprite = Managers::Resource().GetSprite(AtlasType::Remodeling, name);
  if (!sprite) engine::Debug::Log("Tile not found at path: " + name);
  // The null of a miss is stored as well, which keeps the log to one line per name.
  _cache.emplace(name, sprite);
  return sprite;
}
