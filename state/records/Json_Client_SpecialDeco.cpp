#include "state/records/Json_Client_SpecialDeco.h"

// Saved rows are paired by Index and supply IsFound, SpecialDecoLv.
void SpecialDecoLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.IsFound = saved.IsFound;
    row.SpecialDecoLv = saved.SpecialDecoLv;
  });
}

SpecialDecoLoader::SpecialDecoLoader() : ReadWriteJsonData(StorableDataType::SpecialDeco) {}
