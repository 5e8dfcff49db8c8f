#pragma once
// The remodelable trees: one tree set per decoration, made once from the template
// "Remodeling/Tree/@" + name under _treeParent and kept (all but the shown set inactive). Moving to
// another set carries felled trees over: inside the previous set's tile bounds, a cell that the
// previous set has no tree on loses the new set's tree. The change effect raises dust over the
// trees within 30 units of the camera.
#include <map>
#include <string>
#include <vector>

#include "engine/core/HandleJson.h"
#include "engine/tilemap/Tilemap.h"
#include "remodeling/objects/RemodelableObject.h"

class Remodelable_Tree : public RemodelableObject {
 public:
  static constexpr std::string_view kTemplateFolder = "Remodeling/Tree/@";
  static constexpr float kEffectRange = 30.0f;

  engine::Handle<engine::GameObject> _treeParent;
  // Developer aid: Set() fills every tile of _tileMap with one of _testTile.
  engine::Handle<engine::Tilemap> _tileMap;
  std::vector<engine::TilePtr> _testTile;

  template <class V>
  void Visit(V& v) {
    v("_treeParent", _treeParent);
    v("_tileMap", _tileMap);
    v("_testTile", _testTile);
  }

  void SetType() override { Type = RemodelingDecoType::Tree; }
  void ChangeAppearance(int32_t index) override;
  void PlayChangedEffect() override;
  void Set();

  // The tilemap of the set shown now, or null.
  engine::Tilemap* CurrentTilemap() const;
  // The tree set made for that name, or null.
  engine::GameObject* TreeSet(const std::string& name) const;

 private:
  engine::GameObject* GetOrCreateSet(const std::string& name);

  std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> _instances;
  engine::Handle<engine::GameObject> _current;
};
