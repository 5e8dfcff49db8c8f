#pragma once
// Player record kind Customize (6): one row per costume part. Saved compressed. The saved list is
// the whole list; each saved row takes its code name from the costume table on load.
#include <cstdint>
#include <string>
#include <string_view>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Customize {
  int32_t Index = 0;
  std::string CodeName;
  bool Owned = false;
  int32_t Notice = 0;
  int32_t LibraryNotice = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Owned", Owned);
    v("Notice", Notice);
    v("LibraryNotice", LibraryNotice);
  }
};

class CustomizeLoader final : public ReadWriteJsonData<Json_Client_Customize, int32_t> {
 public:
  CustomizeLoader();
  void Overwrite() override;

 protected:
  // Server data is used as it is when plain JSON and decompressed when it has the compressed form.
  std::string ServerRecordText(std::string_view data) const override {
    return record_io::PlainRecordText(std::string(data));
  }
};
