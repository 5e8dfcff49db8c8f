#pragma once
// Static table "Resident": resident cats.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Resident {
  int32_t Index = 0;
  std::string CodeName;
  int32_t ReqLevel = 0;
  int32_t OpenCondition = 0;
  double Speed = 0;
  int32_t Give = 0;
  int32_t DecoPoint = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("ReqLevel", ReqLevel);
    v("OpenCondition", OpenCondition);
    v("Speed", Speed);
    v("Give", Give);
    v("DecoPoint", DecoPoint);
  }
};
