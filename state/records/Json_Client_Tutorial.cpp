#include "state/records/Json_Client_Tutorial.h"

// Saved rows are paired by Index and supply Clear.
void TutorialLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Clear = saved.Clear;
    row.FromSave = true;
  });
}

TutorialLoader::TutorialLoader() : ReadWriteJsonData(StorableDataType::Tutorial) {}
