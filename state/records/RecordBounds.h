#pragma once
// What play can make of a record kind's saved values: one table of bounds a kind, each naming the
// field it holds to. A saved row with a value beyond its bound is damaged: the record text fails
// to read (RecordLoadError) as one whose member has the wrong type does, so a local copy gives way
// to the server's and a server copy is not taken.
//   const RowBounds<Json_Client_Recipe_Upgrade> bounds = {
//       {"RecipeLv", [](const Json_Client_Recipe_Upgrade& r) { return r.RecipeLv >= 1; }}};
//   rows = WithinBounds(ParseRecordRows<Json_Client_Recipe_Upgrade>(text), bounds, "Recipe_Upgrade");
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "state/ReadWriteJsonData.h"

template <class Row>
struct RowBound {
  std::string_view field;
  // Whether the row's value of the field is one play can make.
  bool (*holds)(const Row&);
};

template <class Row>
using RowBounds = std::vector<RowBound<Row>>;

// A count play can hold: a finite number, not below zero.
inline bool IsCount(double value) { return std::isfinite(value) && value >= 0; }

// The rows, when each holds to every bound; else throws RecordLoadError naming the kind and field.
template <class Row>
RecordList<Row> WithinBounds(RecordList<Row> rows, const RowBounds<Row>& bounds, std::string_view kind) {
  for (const auto& row : rows) {
    if (!row) continue;
    for (const RowBound<Row>& bound : bounds)
      if (!bound.holds(*row))
        throw RecordLoadError(std::string(kind) + " row: " + std::string(bound.field) + " beyond what play makes");
  }
  return rows;
}
