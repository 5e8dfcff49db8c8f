#pragma once
// The travelling salesman: its operations do nothing.

class SalesmanManager {
 public:
  void Init();
  void Clear();
};
