#pragma once
// A part of the town that wears one remodeling decoration of its type. Created: the subclass sets
// Type and the object registers with Managers::Remodeling(); destroyed: it deregisters. Every kind
// but the barrier rods shows the equipped decoration of its type when it starts.
//
// ChangeAppearance(index) marks the decoration of that Index equipped (the type's others not; no
// change while visiting another town) and shows it; nothing is saved here (the caller saves the
// Remodeling kind). PlayChangedEffect plays the kind's change effect.
//
// Look names come from served rows: a name that is not a single plain resource name
// (engine::Resources::IsPlainName) is treated as a missing look.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/EffectType.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "data/model/Json_Model_Remodeling.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class RemodelableObject : public engine::Component {
 public:
  RemodelingDecoType Type = RemodelingDecoType::Floor_Square;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void SetType() = 0;
  virtual void Register();
  virtual void Deregister();
  virtual void ChangeAppearance(int32_t index) = 0;
  virtual void PlayChangedEffect() = 0;

 protected:
  // Whether the kind shows its equipped decoration when it starts.
  virtual bool ShowsOnStart() const { return true; }
  // Marks index equipped for this type; the given row and the equipped row read after it.
  void MarkEquipped(int32_t index) const;
  Json_Model_Remodeling GivenRow(int32_t index) const;
  Json_Model_Remodeling EquippedRow() const;
  // EffectManager.PlayEffect with one emission at sort 0.
  static void PlayEffect(engine::Vector2 pos, EffectType effect, float size);
};

// Pictures of the Remodeling atlas by name, each asked for once (a miss is kept as null and logged
// "Tile not found at path: " + name).
class RemodelingPictureCache {
 public:
  std::shared_ptr<const engine::Sprite> Get(const std::string& name);
  // A name that reads as no picture without asking the atlas.
  void SetNone(const std::string& name) { _cache[name] = nullptr; }
  bool Contains(const std::string& name) const { return _cache.contains(name); }

 private:
  std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> _cache;
};
