#include "state/records/Json_Client_Guest_Celeb.h"

// Saved rows are paired by Index and supply Celeb_Lv, Celeb_Get.
void Guest_CelebLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Celeb_Lv = saved.Celeb_Lv;
    row.Celeb_Get = saved.Celeb_Get;
  });
}

Guest_CelebLoader::Guest_CelebLoader() : ReadWriteJsonData(StorableDataType::Guest_Celeb) {}
