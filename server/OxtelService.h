#pragma once
// The facts kept from the service gate. The gate calls come with the boot step.

class OxtelService {
 public:
  // Requests the current urgent notice; nothing waits for the answer.
  static void Check_Urgent();
};
