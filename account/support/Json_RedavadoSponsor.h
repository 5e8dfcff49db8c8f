#pragma once
// One name on the sponsors' popup, a row of the resource "JsonData/Json_RedavadoSponsor.json".
#include <string>

struct Json_RedavadoSponsor {
  std::string ID;

  template <class V>
  void Visit(V& v) {
    v("ID", ID);
  }
};
