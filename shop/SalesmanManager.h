#pragma once
// The travelling salesman; the shop step fills it in.

class SalesmanManager {
 public:
  void Init();
  void Clear();
};
