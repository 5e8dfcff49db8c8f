#include "state/records/Json_Client_LevelUpBonus.h"

// Saved rows are paired by Level and supply Owned01, Owned02, Owned03.
void LevelUpBonusLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Level; }, [](Row& row, const Row& saved) {
    row.Owned01 = saved.Owned01;
    row.Owned02 = saved.Owned02;
    row.Owned03 = saved.Owned03;
  });
}

LevelUpBonusLoader::LevelUpBonusLoader() : ReadWriteJsonData(StorableDataType::LevelUpBonus) {}
