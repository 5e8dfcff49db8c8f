/*
 * Enters the panel types in the component registry under string names and binds operation names to
 * their methods. Each type is registered before its operations. Callers depend on the strings, not
 * on the C++ names, so a method can be renamed freely while a changed string must be changed at
 * its senders too.
 */
#include "core/hud/panels/HudPanelTypes.h"

#include <string>

#include "core/hud/panels/UI_Banner.h"
#include "core/hud/panels/UI_GameMessage.h"
#include "core/hud/panels/UI_GoldAD.h"
#include "core/hud/panels/UI_SpecialPack.h"
#include "core/hud/panels/UI_UrgentMessage.h"
#include "engine/core/ComponentRegistry.h"

void RegisterHudPanelTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<UI_GoldAD>("UI_GoldAD");
  ComponentRegistry::RegisterOperation<UI_GoldAD>("ShowAD", &UI_GoldAD::ShowAD);
  ComponentRegistry::Register<UI_SpecialPack>("UI_SpecialPack");
  ComponentRegistry::RegisterOperation<UI_SpecialPack>("OnPress", &UI_SpecialPack::OnPress);
  ComponentRegistry::RegisterOperation<UI_SpecialPack>("SetTimeKeeper", &UI_SpecialPack::SetTimeKeeper);
  ComponentRegistry::Register<UI_UrgentMessage>("UI_UrgentMessage");
  // The operation name differs from the method: ShowUrgent lands on ShowMessage and HideUrgent on
  // HideMessage. The std::string template argument matches the text that ShowMessage takes.
  ComponentRegistry::RegisterOperation<UI_UrgentMessage, std::string>("ShowUrgent", &UI_UrgentMessage::ShowMessage);
  ComponentRegistry::RegisterOperation<UI_UrgentMessage>("HideUrgent", &UI_UrgentMessage::HideMessage);
  ComponentRegistry::Register<UI_GameMessage>("UI_GameMessage");
  ComponentRegistry::RegisterOperation<UI_GameMessage, std::string>("ShowMessage", &UI_GameMessage::ShowMessage);
  ComponentRegistry::Register<UI_Banner>("UI_Banner");
  ComponentRegistry::RegisterOperation<UI_Banner>("CheckBanner", &UI_Banner::CheckBanner);
}
