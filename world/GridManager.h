#pragma once
// The placement grid: its operations do nothing.

class GridManager {
 public:
  void Clear();
};
