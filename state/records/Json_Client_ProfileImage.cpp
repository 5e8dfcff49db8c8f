#include "state/records/Json_Client_ProfileImage.h"

// Saved rows are paired by Index and supply Owned, Using, CurrentCount, Notice.
void ProfileImageLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Owned = saved.Owned;
    row.Using = saved.Using;
    row.CurrentCount = saved.CurrentCount;
    row.Notice = saved.Notice;
  });
}

ProfileImageLoader::ProfileImageLoader() : ReadWriteJsonData(StorableDataType::ProfileImage) {}
