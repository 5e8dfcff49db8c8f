/*
 * Plays the looping drag demonstration: Set prepares picture and hand, builds the sequence and
 * shows the children. The tween moves this object's own transform, so its children travel along
 * with it. Disable leaves the sequence in place, and Enable can show it again without another Set.
 */
#include "missions/guides/UI_DragGuide.h"

#include "engine/assets/AssetTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void UI_DragGuide::OnDestroy() {
  if (_moveSeq) _moveSeq->Kill();
}

void UI_DragGuide::Set(engine::Vector3 startPos, engine::Vector3 endPos,
                       const std::shared_ptr<const engine::Sprite>& sprite, float size) {
  if (engine::ui::Image* furniture = _furniture.Get()) {
    furniture->gameObject()->SetActive(false);
    furniture->SetSprite(sprite);
    furniture->color = {0, 0, 0, 0};
    if (auto* rect = furniture->gameObject()->GetComponent<engine::ui::RectTransform>(); rect && sprite)
      rect->sizeDelta = sprite->size;
  }
  if (engine::ui::Image* hand = _hand.Get()) {
    hand->sprite = _pressUpHand;
    hand->gameObject()->transform().SetLocalScale({size, size, size});
  }
  _startPos = startPos;
  _endPos = endPos;
  // Forgotten on each Set, so SetEnds has to be called after Set, not before.
  _startObject = {};
  _endObject = {};
  engine::Transform& t = gameObject()->transform();
  t.SetPosition(startPos);
  // An old loop would go on pulling the transform towards its former end.
  if (_moveSeq) _moveSeq->Kill();
  engine::Handle<UI_DragGuide> self(this);
  auto furnitureOn = [self](bool on) {
    return [self, on] {
      if (UI_DragGuide* guide = self.Get())
        if (engine::ui::Image* furniture = guide->_furniture.Get()) furniture->gameObject()->SetActive(on);
    };
  };
  auto handShows = [self](bool down) {
    return [self, down] {
      if (UI_DragGuide* guide = self.Get())
        if (engine::ui::Image* hand = guide->_hand.Get()) hand->sprite = down ? guide->_pressDownHand : guide->_pressUpHand;
    };
  };
  _moveSeq = engine::tween::MakeSequence();
  // Each pass of 2.9 s begins by jumping back to the start, since the move leaves the object at
  // the end position.
  _moveSeq->AppendCallback([self, startPos] {
    if (UI_DragGuide* guide = self.Get()) guide->gameObject()->transform().SetPosition(startPos);
  });
  _moveSeq->AppendCallback(furnitureOn(false));
  _moveSeq->AppendInterval(0.3f);
  _moveSeq->AppendCallback(handShows(true));
  _moveSeq->AppendInterval(0.5f);
  // The picture appears only after the press, so it seems to be picked up by the hand.
  _moveSeq->AppendCallback(furnitureOn(true));
  _moveSeq->Append(engine::tween::Move(t, endPos, 1.5f));
  _moveSeq->AppendInterval(0.3f);
  _moveSeq->AppendCallback(handShows(false));
  _moveSeq->AppendInterval(0.3f);
  _moveSeq->SetLoops(-1, engine::tween::LoopType::Restart);
  _moveSeq->SetTarget(this);
  _moveSeq->Play();
  Enable();
}

void UI_DragGuide::Enable() {
  engine::Transform& t = gameObject()->transform();
  // Activates the picture as well; the loop's next furnitureOn call decides again whether it
  // shows.
  for (std::size_t i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject()->SetActive(true);
}

void UI_DragGuide::Disable() {
  engine::Transform& t = gameObject()->transform();
  for (std::size_t i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject()->SetActive(false);
}

void UI_DragGuide::SetEnds(engine::GameObject* from, engine::GameObject* to) {
  _startObject = engine::Handle<engine::GameObject>(from);
  _endObject = engine::Handle<engine::GameObject>(to);
}

bool UI_DragGuide::IsShown() const {
  const engine::ui::Image* hand = _hand.Get();
  // Judged by the hand, as Disable leaves this object itself active; a missing hand or an inactive
  // parent gives false.
  return hand && hand->gameObject()->activeInHierarchy();
}
