#pragma once
// The rules every lookup handler follows.
//  - First match in list order: a single-row lookup walks the list from the front and returns the
//    first row whose key is equal; later rows with the same key are never returned.
//  - Keys: texts are compared character by character (no case folding, trimming or culture);
//    whole numbers as 32-bit signed integers.
//  - Value rows (57 tables) come back as copies; a miss gives an empty row (texts empty, numbers 0,
//    flags false).
//  - Shared rows (inventory, furniture, costumes, currency-shop slots) and player records come back
//    as the stored objects; a miss gives nullptr.
//  - List lookups return a new list of every match in order; no match gives an empty list.
//  - Nothing is cached: every call walks the current list.
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace lookup {

// ---- value rows

// The first row for which pred holds, as a copy; an empty row when none does.
template <class Row, class Pred>
Row FindValue(const std::vector<Row>& rows, Pred&& pred) {
  for (const Row& row : rows)
    if (pred(row)) return row;
  return Row{};
}

// The first row whose field equals key, as a copy; an empty row when none does.
template <class Row, class Field, class Key>
Row FindValueBy(const std::vector<Row>& rows, Field Row::*field, const Key& key) {
  return FindValue(rows, [&](const Row& row) { return row.*field == key; });
}

// Every row for which pred holds, as copies, in list order.
template <class Row, class Pred>
std::vector<Row> FindAllValues(const std::vector<Row>& rows, Pred&& pred) {
  std::vector<Row> found;
  for (const Row& row : rows)
    if (pred(row)) found.push_back(row);
  return found;
}

// ---- shared rows and player records (lists of stored objects)

// The first stored object for which pred holds; nullptr when none does.
template <class T, class Pred>
std::shared_ptr<T> FindShared(const std::vector<std::shared_ptr<T>>& list, Pred&& pred) {
  for (const auto& item : list)
    if (item && pred(*item)) return item;
  return nullptr;
}

// The first stored object whose field equals key; nullptr when none does.
template <class T, class Field, class Key>
std::shared_ptr<T> FindSharedBy(const std::vector<std::shared_ptr<T>>& list, Field T::*field, const Key& key) {
  return FindShared(list, [&](const T& item) { return item.*field == key; });
}

// Every stored object for which pred holds, in list order. The new list is the caller's; the
// elements are the stored objects.
template <class T, class Pred>
std::vector<std::shared_ptr<T>> FindAllShared(const std::vector<std::shared_ptr<T>>& list, Pred&& pred) {
  std::vector<std::shared_ptr<T>> found;
  for (const auto& item : list)
    if (item && pred(*item)) found.push_back(item);
  return found;
}

// A creating lookup: the first stored object for which pred holds; otherwise a new one from
// make(), appended to the list when append is set (else handed out without being stored).
template <class T, class Pred, class Make>
std::shared_ptr<T> FindOrCreate(std::vector<std::shared_ptr<T>>& list, Pred&& pred, Make&& make, bool append = true) {
  if (auto found = FindShared(list, pred)) return found;
  std::shared_ptr<T> created = std::make_shared<T>(make());
  if (append) list.push_back(created);
  return created;
}

// ---- a player record found through its static row

// Records that carry only an Index: the static row with the code name is found first, then the
// first record with that row's Index. A value table without the row compares the empty row's
// Index, 0.
template <class Row, class Record>
std::shared_ptr<Record> FindRecordByRowCode(const std::vector<Row>& rows,
                                            const std::vector<std::shared_ptr<Record>>& records,
                                            std::string_view codeName) {
  const int32_t index = FindValueBy(rows, &Row::CodeName, codeName).Index;
  return FindSharedBy(records, &Record::Index, index);
}

// The same over a shared-row table, which stops at a missing static row.
template <class Row, class Record>
std::shared_ptr<Record> FindRecordByRowCode(const std::vector<std::shared_ptr<Row>>& rows,
                                            const std::vector<std::shared_ptr<Record>>& records,
                                            std::string_view codeName) {
  std::shared_ptr<Row> row = FindSharedBy(rows, &Row::CodeName, codeName);
  if (!row) return nullptr;
  return FindSharedBy(records, &Record::Index, row->Index);
}

}  // namespace lookup
