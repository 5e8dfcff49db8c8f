#pragma once
// The barrier beside one station: once the station is open it shows the barrier of the equipped
// remodeling decoration of the barrier kind. Each barrier is made from its template
// ("GameObject/FoodMarket/BlockingRod/" + name) the first time it is needed and reused after; a
// name with no template shows no barrier and is logged once.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "restaurant/CookwareType.h"

class BlockingRod;
class Cookware;

class BlockingRodController : public engine::Component {
 public:
  static constexpr std::string_view kTemplateFolder = "GameObject/FoodMarket/BlockingRod/";

  engine::Handle<Cookware> _cookware;

  template <class V>
  void Visit(V& v) {
    v("_cookware", _cookware);
  }

  void Awake() override;
  void OnDestroy() override;

  void CheckCondition(CookwareType type);
  // Shows the equipped barrier when the station is open.
  void TryEnable();
  void UpdateBlockingRodRenderer();
  // The barrier of that name, made under the controller when missing; null when no template has
  // the name.
  BlockingRod* GetBlockingRod(const std::string& name);

  BlockingRod* CurBlockingRod() const { return _curBlockingRod.Get(); }
  const std::vector<engine::Handle<BlockingRod>>& BlockingRodList() const { return _blockingRodList; }

 private:
  engine::Handle<BlockingRod> _curBlockingRod;
  std::vector<engine::Handle<BlockingRod>> _blockingRodList;
  std::set<std::string, std::less<>> _missing;
};
