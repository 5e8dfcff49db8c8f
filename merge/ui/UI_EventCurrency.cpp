/*
 * Shows one merge event's token balance, looking the event up by its code at each redraw, so no
 * balance is kept here.
 */
#include "merge/ui/UI_EventCurrency.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Graphic.h"
#include "merge/MergeEventManager.h"

void UI_EventCurrency::OnEnable() {
  Managers::UI().EventCurrency = this;
  ListenToWallet(MoneyType::EventCurrency);
}

void UI_EventCurrency::OnDisable() { StopListeningToWallet(); }

void UI_EventCurrency::UpdateText(MoneyType type) {
  if (type != MoneyType::EventCurrency || _eventType != GameEventType::MergeEvent) return;
  const auto event = Managers::MergeEvent().FindMergeEvent(_eventCode);
  ShowAmount(TranslateHandler::ConvertValue(engine::BigNumber(event ? event->MergeEventTokenValue : 0)));
}

std::string UI_EventCurrency::IconName(const std::string& eventCode) {
  std::string tail = eventCode;
  // Searches from the start after each erase, so an "Event_" formed by joining the pieces goes
  // too: "EveEvent_nt_Xmas25" ends as "Xmas25".
  for (std::size_t at = tail.find("Event_"); at != std::string::npos; at = tail.find("Event_")) tail.erase(at, 6);
  return "EventCurrency_" + tail;
}

void UI_EventCurrency::SettingEvent(GameEventType eventType, const std::string& eventCode) {
  _eventType = eventType;
  _eventCode = eventCode;
  if (engine::ui::Image* icon = _iconImage.Get()) icon->sprite = "Icon_" + IconName(eventCode);
  // The code has to be stored before this, since the redraw finds the event by it.
  if (gameObject()->activeInHierarchy()) UpdateText(MoneyType::EventCurrency);
}
