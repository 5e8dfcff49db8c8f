/*
 * Pays out a gift on a tap and uses the box's own active state as the record that it was taken. It
 * also gives the touch system its sorting order and y position.
 */
#include "housing/furniture/GiftBox.h"

#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "world/touch/TouchSlots.h"

void GiftBox::Init() { Managers::Effect().PlayEffect(transform().position().xy(), EffectType::Dust, 2, 1, 0); }

void GiftBox::Subscribe() { SubscribeTouchSlots(this); }

void GiftBox::Selected() {
  // Deactivation at the end marks the gift as taken, so a further tap that still arrives stops
  // here and pays nothing.
  if (!gameObject()->activeInHierarchy()) return;
  GameManager& game = Managers::Game();
  game.GainMoney(MoneyType::Coin, engine::BigNumber(kCoins), "GiftBox", nullptr, true, false, false);
  game.SendMessage("선물을 받았어요!");
  Managers::Effect().PlayEffect(transform().position().xy(), EffectType::Dust, 2, 1, 0);
  gameObject()->SetActive(false);
}

int32_t GiftBox::GetLayer() {
  const engine::SpriteRenderer* r = _renderer.Get();
  // Without a renderer the gift counts as sorting order 0.
  return r ? r->sortingOrder : 0;
}

float GiftBox::GetYPos() { return transform().position().y; }
