#pragma once
// A cooking station as the station registry (CookwareManager) sees it. The scene's station
// component derives from this, appends itself to CookwareManager::EnabledCookwareList when it
// opens and removes itself when it closes; the list holds handles, so a destroyed station reads
// as gone.
//
// A station supplies its static row, its player record and the number of its enabled
// decorations; its price and serving time follow from the station formulas.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/model/Json_Model_Cookware.h"
#include "engine/core/Component.h"
#include "engine/math/BigNumber.h"
#include "restaurant/CookwareType.h"
#include "state/records/Json_Client_Cookware.h"

class CookwareStation : public engine::Component {
 public:
  virtual const Json_Model_Cookware& ModelCookware() const = 0;
  // The player's record of this station (shared with the record list); null when it has none.
  virtual std::shared_ptr<Json_Client_Cookware> ClientCookware() const = 0;
  // Enabled decorations of the station's decoration mission.
  virtual int32_t EnabledDecoCount() const = 0;

  const std::string& CodeName() const { return ModelCookware().CodeName; }
  // The kind its code name names; none for a code name outside the seven kinds.
  std::optional<CookwareType> Type() const { return ParseCookwareType(CodeName()); }
  // CookwareManager::GetPay of the static row with the enabled decorations.
  engine::BigNumber FoodPrice() const;
  // CookwareManager::GetFoodTime of the static row, in seconds.
  double FoodTime() const;
};
