/*
 * Moves, colours, shows and hides the preview of the furniture being placed. Init loads sprite and
 * scale from a record, Enable shows the object, and moves come either as cell snaps through
 * GridMove or as targets from SmoothMove that LateUpdate eases towards. Awake registers the ghost
 * with the housing manager and leaves it inactive. An animated Disable shrinks it first, and both
 * move calls are ignored while that sequence plays.
 */
#include "world/grid/PlacementGhost.h"

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "engine/math/Smoothing.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "housing/HousingManager.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/Converter.h"

void PlacementGhost::Awake() {
  Managers::Housing().Ghost = this;
  _sortingGroup = gameObject()->GetComponent<engine::SortingGroup>();
  _renderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  engine::Handle<PlacementGhost> self(this);
  _disableSeq = engine::tween::MakeSequence();
  _disableSeq->Append(engine::tween::Scale(transform(), 0.0f, kHideSeconds));
  // The callback holds a handle, so it does nothing if the ghost is already gone.
  _disableSeq->AppendCallback([self] {
    if (self) self->gameObject()->SetActive(false);
  });
  // Kept alive and paused, so one sequence can be restarted at every animated hide and does not
  // play at creation.
  _disableSeq->SetAutoKill(false);
  _disableSeq->Pause();
  gameObject()->SetActive(false);
}

void PlacementGhost::OnDestroy() {
  if (_disableSeq) _disableSeq->Kill();
  if (_arrowTween) _arrowTween->Kill();
}

bool PlacementGhost::IsHiding() const { return _disableSeq && _disableSeq->IsPlaying(); }

void PlacementGhost::LateUpdate() {
  if (!_isSmoothMovable) return;
  const engine::Vector3 position = transform().position();
  if (position == _targetPos) {
    // Clears the smoothing velocity on arrival, so the next move starts from rest.
    _movePos = {};
    return;
  }
  transform().SetPosition(
      engine::SmoothDamp(position, _targetPos, _movePos, kDampSpeed, engine::kNoSpeedLimit, engine::Time::deltaTime()));
}

void PlacementGhost::Init(const Json_Client_PlacementFurniture& data) {
  _targetScale = {data.Flip ? -1.0f : 1.0f, 1, 1};
  if (engine::SpriteRenderer* renderer = _renderer.Get()) {
    renderer->sprite = Managers::Resource().GetSprite(AtlasType::Furniture, data.Name);
    renderer->sortingOrder = data.Layer - 2;
  }
  SetArrow();
}

void PlacementGhost::SetArrow() {
  engine::GameObject* arrow = _objectArrow.Get();
  engine::SpriteRenderer* renderer = _renderer.Get();
  if (!arrow) return;
  engine::Vector2 c{}, e{};
  if (renderer && renderer->sprite) {
    c = renderer->sprite->BoundsCenter();
    e = renderer->sprite->BoundsExtents();
  }
  const float x = renderer && renderer->flipX ? -c.x : c.x;
  // The arrow sits on the sprite's top edge: with centre y 1 and half height 2 it starts at 3 and
  // swings to 4.5.
  arrow->transform().SetLocalPosition({x, c.y + e.y, 0});
  if (_arrowTween) _arrowTween->Kill();
  _arrowTween = engine::tween::LocalMoveY(arrow->transform(), c.y + e.y + 1.5f, 0.5f);
  _arrowTween->SetEase(engine::tween::Ease::OutQuad)->SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void PlacementGhost::SetSpawnPos(engine::Vector3 pos) {
  _targetPos = pos;
  transform().SetPosition(pos);
}

void PlacementGhost::GridMove(IntVector2 gridPos) {
  if (IsHiding()) return;
  // Stops LateUpdate from pulling the ghost off the cell towards an older target.
  _isSmoothMovable = false;
  switch (Managers::Housing().CurAreaTag) {
    case AreaTagType::RightWallArea: transform().SetLocalScale({1, 1, 1}); break;
    case AreaTagType::LeftWallArea: transform().SetLocalScale({-1, 1, 1}); break;
    default: break;
  }
  transform().SetPosition(Murkhollow::Housing::Converter::GridToWorld(gridPos));
}

void PlacementGhost::SmoothMove(engine::Vector3 worldPosition) {
  if (IsHiding()) return;
  _isSmoothMovable = true;
  _targetPos = worldPosition + engine::Vector3{0, kSmoothLift, 0};
}

void PlacementGhost::SetGhostColor(bool valid_position) {
  if (engine::SpriteRenderer* renderer = _renderer.Get()) renderer->color = valid_position ? _whiteColor : _redColor;
}

void PlacementGhost::Enable() {
  IsActivated = true;
  if (engine::GameObject* arrow = _objectArrow.Get()) arrow->SetActive(!Managers::Tutorial().IsTutorial);
  // A hide still running must stop here, or its callback would deactivate the ghost again; the
  // scale is then restored because the shrink may have left it near zero.
  if (_disableSeq) _disableSeq->Pause();
  transform().SetLocalScale(_targetScale);
  ObserverManager::Raise(Managers::Observer().eGhostEnabled);
  gameObject()->SetActive(true);
}

void PlacementGhost::Disable(bool withAnimation) {
  IsActivated = false;
  if (withAnimation && _disableSeq) {
    // The object stays active until the shrink ends, yet IsActivated is already false and
    // eGhostDisabled is raised at once.
    _disableSeq->Restart();
  } else {
    if (engine::GameObject* arrow = _objectArrow.Get()) arrow->SetActive(false);
    gameObject()->SetActive(false);
  }
  ObserverManager::Raise(Managers::Observer().eGhostDisabled);
}

void PlacementGhost::SetLayer(int order) {
  if (engine::SortingGroup* group = _sortingGroup.Get()) group->sortingOrder = order;
}
