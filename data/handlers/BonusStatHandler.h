#pragma once
// The bonus-stat calculator: combines the bonus sources named by an effect kind ("Set_Effect_" and
// two digits) into the numbers other features use. Keeps nothing; every call reads its sources
// again.
//
// The sources read are the static tables and the player records (bought special decorations,
// claimed decoration-point tiers, owned remodeling decorations); the furniture-set and
// information-desk sources count 0.
#include <string_view>

#include "engine/math/BigNumber.h"

class BonusStatHandler {
 public:
  // The coin multiplier of sold food: 1 + 0.01 x each "Set_Effect_01" source, in big numbers.
  engine::BigNumber GetCoinBonusRate() const;
  // The resident-slot cool-down reduction in seconds: each "Set_Effect_04" source's percent of
  // 10800 s, cut to whole seconds, summed; logs "!!! Resident Reduce Time : {0}".
  double GetReduceResidentSlotTime() const;
  // The extra minutes of offline accumulation: the "Set_Effect_05" sources summed.
  double GetAccumulatedOfflineBonusStats() const;
  // Sum of Value over the special decorations of the kind whose record IsFound.
  double GetSpecialDecoStats(std::string_view effectKind) const;
  // Sum of Effect_Value over the decoration-point tiers of the kind whose record has State 2.
  double GetDecoPointStats(std::string_view effectKind) const;
  // Sum of Effect_Value over the remodeling decorations whose Effect_Num is the kind and whose
  // record is owned (the visited player's records while visiting).
  double GetRemodelingDecoStats(std::string_view effectKind) const;
};
