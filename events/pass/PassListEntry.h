#pragma once
// An entry of the pass list: the list shows each entry of a page when the page opens and asks it to
// check itself (Init); the entry then hides itself when it has nothing to show.
class PassListEntry {
 public:
  virtual ~PassListEntry() = default;
  virtual void Init() = 0;
};
