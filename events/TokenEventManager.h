#pragma once
// Token events; the events step fills it in.

class TokenEventManager {
 public:
  void Update_WeeklyToken();
  void Update_DailyToken();
  void Init();
};
