#pragma once
// The placement grid; the world step fills it in.

class GridManager {
 public:
  void Clear();
};
