#pragma once
// The title screen. This first form starts the registry when the title scene starts; the boot
// sequence (settings, service gate, sign-in, loading) comes with the boot step.
#include "engine/core/Component.h"

class TitleController : public engine::Component {
 public:
  void Start() override;
  void Init();
  void Boot(bool changeLocale);
  // Shows the title logo of the current language.
  void SetTitleLogo();
  int TitleLogoCalls() const { return titleLogoCalls_; }
  int BootCalls() const { return bootCalls_; }

 private:
  int bootCalls_ = 0;
  int titleLogoCalls_ = 0;
};
