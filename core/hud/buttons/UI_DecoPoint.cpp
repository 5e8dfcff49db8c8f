/*
 * Mirrors a point total held by the data manager as text and derives a badge from the reward
 * records. The main-screen instance listens to the count event from Awake to OnDestroy, while
 * furniture placement is followed only between OnEnable and OnDisable. Both events redraw the text
 * alone; the badge is worked out again in OnEnable or when CheckNotice is called.
 */
#include "core/hud/buttons/UI_DecoPoint.h"

#include <fmt/format.h>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/ui/Text.h"

void UI_DecoPoint::Awake() {
  UI_Button::Awake();
  if (_isMain) {
    Managers::UI().DecoPointUI = this;
    Managers::Observer().eDecoPointCounted.Add(this, &UI_DecoPoint::SetDecoPoint);
  }
  if (engine::ui::Text* text = _decoPointTMP.Get()) Managers::Font().SetupFont(*text);
}

void UI_DecoPoint::OnEnable() {
  if (!Managers::Instance()) return;
  SetDecoPoint();
  CheckNotice();
  // Removing first keeps a single subscription even if OnEnable runs again without an OnDisable in
  // between.
  Managers::Observer().eFurniturePlacementUpdated.Remove(this);
  Managers::Observer().eFurniturePlacementUpdated.Add(this, [this] { SetDecoPoint(); });
}

void UI_DecoPoint::OnDisable() {
  if (Managers::Instance()) Managers::Observer().eFurniturePlacementUpdated.Remove(this);
}

void UI_DecoPoint::OnDestroy() {
  OnDisable();
  if (Managers::Instance()) Managers::Observer().eDecoPointCounted.Remove(this, &UI_DecoPoint::SetDecoPoint);
  UI_Button::OnDestroy();
}

void UI_DecoPoint::ShowPopup() {
  UI_Button::ShowPopup();
  if (engine::GameObject* notice = _notice.Get()) notice->SetActive(false);
}

void UI_DecoPoint::SetDecoPoint() {
  if (engine::ui::Text* text = _decoPointTMP.Get()) text->SetText(fmt::format("{0}", Managers::Data().DecoPoint));
}

bool UI_DecoPoint::IsRewardReady() {
  DataManager& data = Managers::Data();
  for (const auto& record : data.Client_DecoPoint_Reward) {
    if (!record || record->State == 2) continue;
    if (record->State == 1) return true;
    // Points can make a record ready before its State says so: with 120 points and an EndDecoPoint
    // of 100, a record in state 0 already lights the badge.
    if (data.DecoPoint >= DataFinder::General().FindModelDecoPointRewardBy(record->Index).EndDecoPoint) return true;
  }
  return false;
}

void UI_DecoPoint::CheckNotice() {
  if (engine::GameObject* notice = _notice.Get()) notice->SetActive(IsRewardReady());
}
