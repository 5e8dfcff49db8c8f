#pragma once
// Token events; the events step fills it in.

class TokenEventManager {
 public:
  void Init();
};
