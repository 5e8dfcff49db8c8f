/*
 * Fills the guide text box and puts it in its place. SetPos and SetAnchorPos glide there through
 * StartMove, while SetTargetPos jumps beside an object; each of them also shows the box. The
 * running glide lives in _move, which StartMove and SetTargetPos end before they place the box
 * anew.
 */
#include "missions/guides/UI_TutorialGuideText.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/guides/GuideLayout.h"
#include "world/characters/CostumeController.h"

void UI_TutorialGuideText::OnDestroy() {
  // The tween writes to this object's transform, so it must not run on after the object.
  if (_move) _move->Kill();
}

void UI_TutorialGuideText::Init(int index) {
  const Json_Model_TutorialGuideText row = DataFinder::General().FindTutorialGuideTextBy(index);
  const std::string text = TranslateHandler::ReadText(row.CodeName);
  if (CostumeController* portrait = _portrait.Get()) portrait->ChangeSkeletonAsset("Character", row.Char_Image);
  if (engine::ui::Text* label = _text.Get()) {
    label->SetText(text);
    Managers::Font().SetupFont(*label);
  }
}

engine::ui::RectTransform* UI_TutorialGuideText::Rect() const {
  return gameObject()->GetComponent<engine::ui::RectTransform>();
}

void UI_TutorialGuideText::StartMove(engine::tween::TweenPtr move) {
  // Two moves at once would both write the position, so the old one ends before the new one takes
  // its slot.
  if (_move) _move->Kill();
  _move = std::move(move);
  if (_move) _move->SetTarget(this);
  Enable();
}

void UI_TutorialGuideText::SetPos(engine::Vector3 worldPos) {
  _target = {};
  // The move is a local one, so the position counts from the parent.
  StartMove(engine::tween::LocalMove(gameObject()->transform(), worldPos, kMoveSeconds));
}

void UI_TutorialGuideText::SetAnchorPos(engine::Vector2 anchorPos) {
  _target = {};
  engine::Transform& t = gameObject()->transform();
  const engine::Vector3 p = t.localPosition();
  // The anchor move has two axes only, so z is set to 0 here; x and y stay as the start of the
  // glide.
  t.SetLocalPosition({p.x, p.y, 0});
  engine::ui::RectTransform* rect = Rect();
  if (!rect) {
    Enable();
    return;
  }
  StartMove(engine::tween::AnchorPos(*rect, anchorPos, kMoveSeconds));
}

void UI_TutorialGuideText::SetTargetPos(engine::GameObject* target, float offsetX, float offsetY) {
  ResetAnchor();
  // The parent's rect is looked up once and kept; it is looked up again only while the handle is
  // empty.
  if (!_parentRect)
    if (engine::Transform* parent = gameObject()->transform().parent())
      _parentRect = parent->gameObject()->GetComponent<engine::ui::RectTransform>();
  // A glide still running would pull the box off the spot set below.
  if (_move) _move->Kill();
  _move = nullptr;
  _target = engine::Handle<engine::GameObject>(target);
  const engine::Vector2 point = guide_layout::LocalPointOf(target, _parentRect.Get());
  // A point of (100, 40) with offsets (0, -30) places the box at (100, 10, 0).
  gameObject()->transform().SetLocalPosition({point.x + offsetX, point.y + offsetY, 0});
  Enable();
}

void UI_TutorialGuideText::ResetAnchor() {
  if (engine::ui::RectTransform* rect = Rect()) {
    rect->anchorMin = {0.5f, 0.5f};
    rect->anchorMax = {0.5f, 0.5f};
  }
}

engine::GameObject* UI_TutorialGuideText::GetCharacterPanel() const {
  return _child.size() > 1 ? _child[1].Get() : nullptr;
}

void UI_TutorialGuideText::Enable() {
  for (const auto& part : _child)
    if (engine::GameObject* object = part.Get()) object->SetActive(true);
}

void UI_TutorialGuideText::Disable() {
  for (const auto& part : _child)
    if (engine::GameObject* object = part.Get()) object->SetActive(false);
}

bool UI_TutorialGuideText::IsShown() const {
  // The first part speaks for the whole box, since Enable and Disable switch all parts together; a
  // box without parts counts as hidden.
  const engine::GameObject* box = _child.empty() ? nullptr : _child.front().Get();
  return box && box->activeInHierarchy();
}
