#include "state/records/Json_Client_CustomizeSlot.h"

#include "state/records/CostumeCodes.h"

// Saved rows are paired by Index and supply Name, Using, the nine part codes and Lock; old part
// codes written with "-" are rewritten with "_".
void CustomizeSlotLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Name = costume_codes::Underscored(saved.Name);
    row.Using = saved.Using;
    row.Hair = costume_codes::Underscored(saved.Hair);
    row.SkinColor = costume_codes::Underscored(saved.SkinColor);
    row.Cloth = costume_codes::Underscored(saved.Cloth);
    row.Pants = costume_codes::Underscored(saved.Pants);
    row.Hat = costume_codes::Underscored(saved.Hat);
    row.Acc = costume_codes::Underscored(saved.Acc);
    row.Dress = costume_codes::Underscored(saved.Dress);
    row.DollMask = costume_codes::Underscored(saved.DollMask);
    row.BigHat = costume_codes::Underscored(saved.BigHat);
    row.Lock = saved.Lock;
  });
}
