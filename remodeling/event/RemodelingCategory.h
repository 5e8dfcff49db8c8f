#pragma once
// A tab of the remodel event popup with its red dot: "Attend" while the attendance event's day is
// open, "Mission" while some mission step is reached and unpaid.
#include <string>

#include "core/widgets/Category.h"

class RemodelingCategory : public Category {
 public:
  std::string _eventCode;
  std::string _type;
  engine::GameObject* _notice = nullptr;

  void CheckNotice();
};
