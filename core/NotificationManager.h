#pragma once
// Local notifications; the time step fills it in.

class NotificationManager {
 public:
  void Init();
  void PauseSendNotification();
  void CancelAll();
};
