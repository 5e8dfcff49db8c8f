#pragma once
// Attendance events; the events step fills it in.

class AttendEventManager {
 public:
  void Update_DailyAttend();
  void Init();
};
