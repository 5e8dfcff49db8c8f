#pragma once
// A player-record list: the store owns each record through a shared pointer, so a record that a
// lookup handed out stays valid while the list grows, shrinks or is replaced.
#include <memory>
#include <vector>

template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;
