#include "missions/levelup/UI_LevelUpMissionMessage.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace tw = engine::tween;

void UI_LevelUpMissionMessage::Awake() {
  Build();
  Managers::LevelUpMission().LevelUpMissionMessage = this;
}

void UI_LevelUpMissionMessage::OnDestroy() {
  StopTweens();
  if (!Managers::Instance()) return;
  WidgetRef<UI_LevelUpMissionMessage>& registered = Managers::LevelUpMission().LevelUpMissionMessage;
  if (registered.Get() == this) registered = nullptr;
}

void UI_LevelUpMissionMessage::Build() {
  if (!_canvasGroup) _canvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = gameObject()->AddComponent<engine::ui::CanvasGroup>();
  if (_messagePanel) return;
  using namespace popup_layout;
  _messagePanel = engine::GameObject::Create("MessagePanel", gameObject());
  _messagePanel->transform().SetLocalPosition({0, kHiddenY, 0});
  _contentTMP = AddLabel(_messagePanel, "Txt_Content", {0, 20}, {500, 50});
  _countTMP = AddLabel(_messagePanel, "Txt_Count", {0, -20}, {300, 40});
  _countFill = AddPanel(_messagePanel, "Img_Fill", {0, -50}, {400, 20})->AddComponent<engine::ui::Image>();
  _countFill->fillAmount = 0;
}

float UI_LevelUpMissionMessage::Share(int32_t value) const {
  if (value == 0 || _curMessage.successValue == 0) return 0.0f;
  return static_cast<float>(value) / static_cast<float>(_curMessage.successValue);
}

void UI_LevelUpMissionMessage::ShowCount(int32_t value) {
  _countTMP->SetText(fmt::format("{0} / {1}", value, _curMessage.successValue));
}

void UI_LevelUpMissionMessage::Init(const LevelUpMissionMessage& message) {
  StopTweens();
  _isMessage = true;
  _panelOn = false;
  _messagePanel->transform().SetLocalPosition({0, kHiddenY, 0});
  _curMessage = message;
  CheckOtherMissionCount();
  _contentTMP->SetText(TranslateHandler::ReadText(_curMessage.content));
  ShowCount(_curMessage.prevValue);
  _countFill->fillAmount = Share(_curMessage.prevValue);
  Managers::Font().SetupFont({_contentTMP, _countTMP});
  const engine::Handle<UI_LevelUpMissionMessage> self(this);
  _moveTween = tw::LocalMoveY(_messagePanel->transform(), kShownY, kMoveSeconds)->OnComplete([self] {
    if (self) self->UpdateFill();
  });
}

void UI_LevelUpMissionMessage::CheckOtherMissionCount() {
  if (_curMessage.content != "Deploy_Furniture") return;
  _curMessage.prevValue = Managers::Data().DecoPoint;
  _curMessage.targetValue = Managers::Data().DecoPoint;
}

void UI_LevelUpMissionMessage::UpdateFill() {
  _panelOn = true;
  PlayFillAndLeave();
}

void UI_LevelUpMissionMessage::PlayFillAndLeave() {
  ShowCount(_curMessage.targetValue);
  const engine::Handle<UI_LevelUpMissionMessage> self(this);
  engine::ui::Image* fill = _countFill;
  const engine::Handle<engine::ui::Image> fillHandle(fill);
  _fillSeq = tw::MakeSequence();
  _fillSeq->Append(tw::Float(fill->fillAmount, Share(_curMessage.targetValue), kFillSeconds, [fillHandle](float v) {
    if (engine::ui::Image* image = fillHandle.Get()) image->fillAmount = v;
  }));
  _fillSeq->AppendInterval(kPauseSeconds);
  _fillSeq->Append(tw::LocalMoveY(_messagePanel->transform(), kHiddenY, kMoveSeconds));
  _fillSeq->AppendCallback([self] {
    if (self) self->End();
  });
  _fillSeq->SetTarget(this);
}

void UI_LevelUpMissionMessage::End() {
  _isMessage = false;
  _panelOn = false;
  _fillSeq.reset();
  Managers::LevelUpMission().CheckQueue();
}

bool UI_LevelUpMissionMessage::CheckSameMission(const LevelUpMissionMessage& message) {
  if (message.content != _curMessage.content) return false;
  if (message.targetValue > _curMessage.targetValue) UpdateSameMission(message);
  Managers::LevelUpMission().CheckQueue();
  return true;
}

void UI_LevelUpMissionMessage::UpdateSameMission(const LevelUpMissionMessage& message) {
  _curMessage.targetValue = message.targetValue;
  _curMessage.successValue = message.successValue;
  CheckOtherMissionCount();
  ShowCount(_curMessage.targetValue);
  StopTweens();
  if (_panelOn) {
    PlayFillAndLeave();
    return;
  }
  const engine::Handle<UI_LevelUpMissionMessage> self(this);
  _moveTween = tw::LocalMoveY(_messagePanel->transform(), kShownY, kMoveSeconds)->OnComplete([self] {
    if (self) self->UpdateFill();
  });
}

void UI_LevelUpMissionMessage::StopTweens() {
  if (_moveTween) _moveTween->Kill();
  if (_fillSeq) _fillSeq->Kill();
  _moveTween.reset();
  _fillSeq.reset();
}

void UI_LevelUpMissionMessage::SetCanvasAlpha(float alpha) {
  if (_canvasGroup) _canvasGroup->alpha = alpha;
}
