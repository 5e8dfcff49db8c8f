/*
 * Gives static access to the lookup handlers: each accessor asks Instance() for the one DataFinder
 * and returns a reference to a member of it. Whichever accessor runs first therefore builds all
 * the handlers, not just its own.
 */
#include "data/DataFinder.h"

// A null pointer constant is set before any dynamic initialisation, so an accessor called from
// another file's static initialiser already finds a valid null here and creates the instance.
DataFinder* DataFinder::_dataFinder = nullptr;

DataFinder& DataFinder::Instance() {
  // Made once and kept for the whole run (never destroyed, so lookups stay valid during shutdown).
  if (!_dataFinder) _dataFinder = new DataFinder();
  return *_dataFinder;
}

GeneralDataHandler& DataFinder::General() { return Instance()._general; }
TranslateHandler& DataFinder::Translate() { return Instance()._translate; }
CookwareDataHandler& DataFinder::Cookware() { return Instance()._cookware; }
CustomizeDataHandler& DataFinder::Customize() { return Instance()._customize; }
GuestDataHandler& DataFinder::Guest() { return Instance()._guest; }
MissionDataHandler& DataFinder::Mission() { return Instance()._mission; }
FurnitureDataHandler& DataFinder::Furniture() { return Instance()._furniture; }
BonusStatHandler& DataFinder::BonusStat() { return Instance()._bonusStat; }
LibraryDataHandler& DataFinder::Library() { return Instance()._library; }
ResidentDataHandler& DataFinder::Resident() { return Instance()._resident; }
ShopDataHandler& DataFinder::Shop() { return Instance()._shop; }
MergeDataHandler& DataFinder::Merge() { return Instance()._merge; }
PassDataHandler& DataFinder::Pass() { return Instance()._pass; }
EventDataHandler& DataFinder::Event() { return Instance()._event; }
RemodelingDataHandler& DataFinder::Remodeling() { return Instance()._remodeling; }
UpgradeDataHandler& DataFinder::Upgrade() { return Instance()._upgrade; }
