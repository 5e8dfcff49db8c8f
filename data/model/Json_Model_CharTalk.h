#pragma once
// Static table "CharTalk": gossip lines.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_CharTalk {
  int32_t Index = 0;
  std::string Talk;
  std::string Char;
  std::string Talk_Char;
  int32_t Talk_Pos = 0;
  int32_t Talk_Like = 0;
  int32_t Talk_Num = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Talk", Talk);
    v("Char", Char);
    v("Talk_Char", Talk_Char);
    v("Talk_Pos", Talk_Pos);
    v("Talk_Like", Talk_Like);
    v("Talk_Num", Talk_Num);
  }
};
