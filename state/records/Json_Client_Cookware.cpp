#include "state/records/Json_Client_Cookware.h"

// Saved rows are paired by Index and supply CookwareLv, IsFound.
void CookwareLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.CookwareLv = saved.CookwareLv;
    row.IsFound = saved.IsFound;
  });
}

CookwareLoader::CookwareLoader() : ReadWriteJsonData(StorableDataType::Cookware) {}
