#pragma once
// Attendance events; the events step fills it in.

class AttendEventManager {
 public:
  void Init();
};
