/*
 * Plays the reveal of one drawn piece and decides what the draw gives. Init builds two paused
 * tweens on the box, ProcessPurchase grants the piece and stores the two mark flags, and
 * StartSequence later runs the pop-in whose completion leads to EndSequence. The grant does not
 * wait for the animation, so a box destroyed unseen has still paid out. Init has to come first,
 * because ProcessPurchase and StartSequence both read the piece it stores.
 */
#include "shop/furnituredraw/Box_ShopGacha.h"

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/handlers/BonusStatHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Furniture.h"

namespace tw = engine::tween;

void Box_ShopGacha::OnDestroy() {
  if (_itemSeq) _itemSeq->Kill();
  if (_chewyTween) _chewyTween->Kill();
  _itemSeq.reset();
  _chewyTween.reset();
}

void Box_ShopGacha::Init(const Json_Model_Furniture& data, float size) {
  _data = data;
  _size = size;
  engine::Transform& picture = _furnitureImage->transform();
  // This scale is where the pop-in ends, so Init must run while the picture still has its layout
  // scale; in mid-animation it would take a passing scale for the target.
  const engine::Vector3 laidOut = picture.localScale();
  if (_itemSeq) _itemSeq->Kill();
  _itemSeq = tw::MakeSequence();
  _itemSeq->SetTarget(this)->SetAutoKill(false)->Pause();
  _itemSeq->AppendCallback([] {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_BoxOpen);
  });
  // The sound plays at 0 s and the picture jumps to size at 0.3 s; the return to the laid-out
  // scale and the punch then run together until 0.8 s, when EndSequence follows.
  _itemSeq->AppendInterval(0.3f);
  _itemSeq->AppendCallback([&picture, size] { picture.SetLocalScale({size, size, size}); });
  _itemSeq->Append(tw::Scale(picture, laidOut, 0.5f)->SetEase(tw::Ease::OutBack));
  _itemSeq->Join(tw::PunchPosition(picture, {0, 40, 0}, 0.5f, 10, 1));
  _itemSeq->OnComplete([this] { EndSequence(); });
  if (_chewyTween) _chewyTween->Kill();
  const engine::Vector3 s = transform().localScale();
  // A box at scale 1 swings between (1, 1) and (1.07, 0.86), 1.24 s each way, until the tween is
  // killed.
  _chewyTween = tw::Scale(transform(), engine::Vector3{s.x + 0.07f, s.y - 0.14f, s.z}, 1.24f);
  _chewyTween->SetTarget(this)->SetLoops(-1, tw::LoopType::Yoyo)->SetAutoKill(false)->Pause();
}

void Box_ShopGacha::StartSequence() {
  _furnitureImage->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _data.CodeName));
  if (_itemSeq) _itemSeq->Restart();
}

void Box_ShopGacha::ProcessPurchase() {
  // Must be read ahead of GrantPiece, which changes the piece's quantity. A missing record counts
  // as new, just like one that is not owned.
  const auto before = DataFinder::Furniture().FindClientFurnitureBy(_data.CodeName, false);
  _isNewIconActive = !before || !before->Owned;
  _hasBonus = GrantPiece(_data.CodeName);
}

bool Box_ShopGacha::GrantPiece(const std::string& codeName) {
  const float rate = DataFinder::BonusStat().GetGachaBonusFurnitureRate();
  const float u = engine::Random::value();
  // The rate is a percentage: at 25, a u of 0.2 gives 20 and the piece comes twice, while a u of
  // 0.3 gives 30 and it comes once.
  const bool bonus = rate >= 100 * u;
  Managers::Game().UpdateFurnitureQty(codeName, bonus ? 2 : 1, "Gacha_Furniture", true, true);
  return bonus;
}

void Box_ShopGacha::EndSequence() {
  if (_itemEffect) _itemEffect->SetActive(true);
  if (_chewyTween) _chewyTween->Restart();
  if (_newIcon) _newIcon->SetActive(_isNewIconActive);
  if (_bonusObject) _bonusObject->SetActive(_hasBonus);
}

Box_ShopGacha* Box_ShopGacha::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {200, 220});
  auto* box = go->AddComponent<Box_ShopGacha>();
  box->_furnitureImage = AddPanel(go, "Img_Furniture", {0, 10}, {180, 180})->AddComponent<engine::ui::Image>();
  box->_newIcon = AddPanel(go, "Img_New", {-70, 90}, {80, 40});
  box->_newIcon->AddComponent<engine::ui::Image>()->sprite = "SkinDraw_New";
  box->_bonusObject = AddPanel(go, "Img_Bonus", {70, 90}, {80, 40});
  box->_bonusObject->AddComponent<engine::ui::Image>()->sprite = "FurnitureDraw_Bonus";
  box->_itemEffect = AddPanel(go, "Img_Effect", {0, 10}, {220, 220});
  box->_itemEffect->AddComponent<engine::ui::Image>()->sprite = "FurnitureDraw_Effect";
  for (engine::GameObject* mark : {box->_newIcon, box->_bonusObject, box->_itemEffect}) mark->SetActive(false);
  return box;
}
