#include "world/characters/CharacterEmotion.h"

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void CharacterEmotion::Awake() {
  if (!_icon) _icon = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!_icon) _icon = gameObject()->AddComponent<engine::SpriteRenderer>();
}

void CharacterEmotion::OnDestroy() {
  if (_enableSeq) _enableSeq->Kill();
  _enableSeq.reset();
}

bool CharacterEmotion::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }

void CharacterEmotion::SetEmotion(Emotion emotion) {
  engine::SpriteRenderer* icon = _icon.Get();
  if (!icon) return;
  icon->sprite = Managers::Resource().GetSprite(AtlasType::Emotion, EmotionName(emotion));
  engine::GameObject* parent = gameObject()->parent();
  icon->flipX = parent && parent->transform().localScale().x < 0;
}

void CharacterEmotion::Enable() {
  transform().SetLocalPosition({2, 3, 0});
  gameObject()->SetActive(true);
  if (!_enableSeq) {
    engine::Transform& t = transform();
    engine::Handle<CharacterEmotion> self(this);
    _enableSeq = engine::tween::MakeSequence();
    _enableSeq->Append(engine::tween::Scale(t, engine::Vector3{kScale, kScale, 1}, kShowSeconds)->SetEase(engine::tween::Ease::OutBack));
    _enableSeq->AppendInterval(kHoldSeconds);
    _enableSeq->Append(engine::tween::Scale(t, engine::Vector3{0, 0, 0}, kHideSeconds));
    _enableSeq->AppendCallback([self] {
      if (CharacterEmotion* me = self.Get()) me->Disable();
    });
    _enableSeq->SetAutoKill(false);
    _enableSeq->SetTarget(this);
  }
  transform().SetLocalScale({0, 0, 0});
  _enableSeq->Restart();
}

void CharacterEmotion::Disable() { gameObject()->SetActive(false); }
