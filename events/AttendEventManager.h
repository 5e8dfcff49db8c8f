#pragma once
// Attendance events: Init lists no event, so the daily reopening has none to reopen.

class AttendEventManager {
 public:
  void Update_DailyAttend();
  void Init();
};
