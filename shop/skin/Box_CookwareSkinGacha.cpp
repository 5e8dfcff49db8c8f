/*
 * Shows one drawn skin and writes the draw's result into the player's record. Init looks up the
 * skin and its record, picks the state and prepares a paused pop-in; Grant changes the record as
 * that state says. StartSequence plays the pop-in, whose end calls Apply, which grants if that has
 * not happened and then shows the marks. The state is not worked out again after Init, and two
 * flags let Grant and Apply act once per Init.
 */
#include "shop/skin/Box_CookwareSkinGacha.h"

#include <fmt/format.h>

#include <limits>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/utils/ColorUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Split.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "restaurant/management/ItemGrade.h"
#include "restaurant/stations/CookwareSkinEffecter.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Cookware_Skin.h"

namespace tw = engine::tween;

namespace {

// Entry i is the need of level i + 1: level 1 needs 1 and level 10 needs 20. The length must match
// the upper bound tested in GetMaxExp.
constexpr int32_t kNeeds[] = {1, 1, 2, 3, 5, 8, 10, 12, 15, 20};

void SaveSkins() { Managers::Data().Save(StorableDataType::Cookware_Skin, false); }

}  // namespace

int32_t Box_CookwareSkinGacha::GetMaxExp(int32_t level) {
  if (level < 1 || level > 10) return std::numeric_limits<int32_t>::max();
  return kNeeds[level - 1];
}

// The part of the code name before the first underscore decides, so every skin of one kind shares
// a scale. Init uses it only for the skeleton; the icon keeps its own scale.
float Box_CookwareSkinGacha::GetScale() const {
  const std::vector<std::string> parts = engine::text::Split(_model.CodeName, '_');
  const std::string kind = parts.empty() ? std::string() : parts[0];
  if (kind == "BrickOven") return 0.5f;
  if (kind == "Griddle") return 0.4f;
  if (kind == "Mortar" || kind == "Cauldron" || kind == "FishGrill" || kind == "Kalguksu" || kind == "Millstone")
    return 0.65f;
  return 1.0f;
}

void Box_CookwareSkinGacha::OnDestroy() {
  // The sequence's completion callback holds a bare this, so it must not outlive the box.
  if (_itemSeq) _itemSeq->Kill();
  _itemSeq.reset();
}

void Box_CookwareSkinGacha::Init(const std::string& codeName, bool playAnimation) {
  for (engine::ui::Text* label : {_newTMP, _levelUpTMP})
    if (label) Managers::Font().SetupFont(*label);
  _model = DataFinder::Cookware().FindModelCookwareSkinBy(codeName);
  _client = DataFinder::Cookware().FindClientCookwareSkinIdxBy(_model.Index);
  if (_spakleParticle)
    _spakleParticle->startColor = Murkhollow::Utils::ColorUtility::GetColor(ItemGradeName(_model.Grade), true);
  const std::vector<std::string> parts = engine::text::Split(codeName, '_');
  // Needs three parts: "Griddle_A_B" loads "Cookware/Griddle/Griddle" and picks the skin "A-B".
  // With fewer parts the skeleton keeps whatever it had.
  if (_cookwareSkeletonGraphic && parts.size() >= 3) {
    _cookwareSkeletonGraphic->SetDataAsset(Managers::Resource().GetSkeletonAsset("Cookware/" + parts[0] + "/" + parts[0]));
    _cookwareSkeletonGraphic->Initialize(true);
    if (_cookwareSkeletonGraphic->valid()) {
      _cookwareSkeletonGraphic->skeleton().SetSkin(parts[1] + "-" + parts[2]);
      // Changing the skin does not by itself reset what the slots show; the setup pose makes them
      // take the new skin's attachments.
      _cookwareSkeletonGraphic->skeleton().SetSlotsToSetupPose();
    }
  }
  if (_cookwareIcon) _cookwareIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, codeName));
  if (_cookwareSkinEffecter) _cookwareSkinEffecter->ShowSkin(_model);
  // The point this draw would add is counted in advance. Level 3 needs 2: at Exp 0, 1 < 2 gives
  // GainExp; at Exp 1, 2 < 2 fails and gives LevelUp. Level 1 needs 1, so its next draw levels up
  // at once. The null test has to come first, since the later ones read the record.
  if (!_client || _client->State == 0) _state = State::New;
  else if (_client->Level > 10) _state = State::MaxLevel;
  else if (_client->Exp + 1 < GetMaxExp(_client->Level)) _state = State::GainExp;
  else _state = State::LevelUp;
  // Both flags start out true, so Grant and Apply do nothing on a box that was never initialised;
  // this arms them.
  _granted = false;
  _applied = false;
  for (engine::GameObject* mark : {_newIcon, _levelUpIcon, _progressBar, _arrow})
    if (mark) mark->SetActive(false);
  engine::GameObject* shown = nullptr;
  float target = 1;
  if (_cookwareSkeletonGraphic) _cookwareSkeletonGraphic->gameObject()->SetActive(playAnimation);
  if (_cookwareIcon) _cookwareIcon->gameObject()->SetActive(!playAnimation);
  if (playAnimation && _cookwareSkeletonGraphic) {
    shown = _cookwareSkeletonGraphic->gameObject();
    target = GetScale();
  } else if (_cookwareIcon) {
    shown = _cookwareIcon->gameObject();
    // The icon grows back to the scale it has now, so this must be read before the scale is set to
    // zero below.
    target = shown->transform().localScale().x;
  }
  if (_itemSeq) _itemSeq->Kill();
  _itemSeq = tw::MakeSequence();
  // Paused, so nothing moves before StartSequence; without auto-kill the sequence survives its end
  // and can be restarted.
  _itemSeq->SetTarget(this)->SetAutoKill(false)->Pause();
  _itemSeq->AppendInterval(0.25f);
  if (shown) {
    shown->transform().SetLocalScale({0, 0, 0});
    _itemSeq->Append(tw::Scale(shown->transform(), target, 0.25f)->SetEase(tw::Ease::OutBack));
  }
  _itemSeq->OnComplete([this] { Apply(); });
}

void Box_CookwareSkinGacha::StartSequence() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_BoxOpen);
  if (_itemSeq) _itemSeq->Restart();
}

// Relies on the state Init chose, so the record must not change in between. When one skin is drawn
// twice, the first box has to be granted before the second is initialised.
void Box_CookwareSkinGacha::Grant() {
  if (_granted) return;
  _granted = true;
  switch (_state) {
    case State::New:
      // A record that exists with State 0 also counts as New: it only becomes owned, and its Level
      // and Exp stay as they are.
      if (!_client) {
        // A skin with no record yet gets one, owned.
        auto record = std::make_shared<Json_Client_Cookware_Skin>();
        record->Index = _model.Index;
        record->Level = 1;
        // The list and this box share the same record, so later changes through _client are the
        // ones that get saved.
        Managers::Data().Client_CookwareSkinList.push_back(record);
        _client = record;
      }
      _client->State = 1;
      Managers::Mission().ReceiveReport("Cookware_Skin", 1);
      SaveSkins();
      Managers::Data().Check_DecoPoint();
      break;
    case State::GainExp:
      _client->Exp += 1;
      SaveSkins();
      break;
    case State::LevelUp:
      // The draw's point completes the need and is not carried over: level 3 with Exp 1 becomes
      // level 4 with Exp 0.
      _client->Exp = 0;
      _client->Level += 1;
      SaveSkins();
      break;
    case State::MaxLevel: break;
  }
}

void Box_CookwareSkinGacha::Apply() {
  if (_applied) return;
  _applied = true;
  // Must precede the marks, because ShowBar reads the record as it stands after the change.
  Grant();
  switch (_state) {
    case State::New: PerformNew(); break;
    case State::GainExp: PerformGainExp(); break;
    case State::LevelUp: PerformLevelUp(); break;
    case State::MaxLevel: PerformMaximum(); break;
  }
}

void Box_CookwareSkinGacha::PerformNew() {
  if (_newIcon) _newIcon->SetActive(true);
}

void Box_CookwareSkinGacha::PerformGainExp() { ShowBar(false); }

void Box_CookwareSkinGacha::PerformLevelUp() {
  if (_levelUpIcon) _levelUpIcon->SetActive(true);
  ShowBar(true);
}

void Box_CookwareSkinGacha::PerformMaximum() { ShowBar(false); }

// After a GainExp at level 4 from Exp 0, the record holds 1 and the need is 3, so the bar reads
// "1/3" and is a third full.
void Box_CookwareSkinGacha::ShowBar(bool levelUp) {
  if (!_client) return;
  const int32_t need = GetMaxExp(_client->Level);
  int32_t shownExp = _client->Exp;
  float fill = (shownExp == 0 || need == 0) ? 0.0f : static_cast<float>(shownExp) / static_cast<float>(need);
  // Grant has just set Exp to 0; without this the bar would look empty at the very moment of a
  // level-up.
  if (levelUp) {
    shownExp = need;
    fill = 1;
  }
  if (_arrow) _arrow->SetActive(levelUp);
  if (_fill) _fill->fillAmount = fill;
  // A level-11 skin has no next level: its bar reads full with "MAX".
  if (_expTMP)
    _expTMP->SetText(_client->Level >= kMaxLevel ? std::string("MAX") : fmt::format("{0}/{1}", shownExp, need));
  // At level 11 the need is the largest int, so the fill worked out above would be practically
  // nothing; this replaces it.
  if (_client->Level >= kMaxLevel && _fill) _fill->fillAmount = 1;
  if (_progressBar) _progressBar->SetActive(true);
}

// Builds the child objects and links the fields, but sets no skin. Init must follow: it chooses
// between skeleton and icon and hides the marks.
Box_CookwareSkinGacha* Box_CookwareSkinGacha::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {220, 260});
  auto* box = go->AddComponent<Box_CookwareSkinGacha>();
  engine::GameObject* figure = AddPanel(go, "Skeleton", {0, 20}, {200, 200});
  box->_cookwareSkeletonGraphic = figure->AddComponent<engine::SkeletonGraphic>();
  box->_cookwareSkinEffecter = CookwareSkinEffecter::Make(go, {0, 20}, {200, 200});
  box->_cookwareIcon = AddPanel(go, "Img_Icon", {0, 20}, {180, 180})->AddComponent<engine::ui::Image>();
  box->_itemEffect = AddPanel(go, "ItemEffect", {0, 20}, {220, 220});
  box->_spakleParticle = AddPanel(box->_itemEffect, "Sparkle", {0, 0}, {220, 220})->AddComponent<engine::ParticleSystem>();
  box->_spakleParticle->sprite = "SkinDraw_Sparkle";
  box->_spakleParticle->looping = true;
  box->_spakleParticle->rateOverTime = 6;
  box->_spakleParticle->playOnAwake = true;
  box->_newIcon = AddPanel(go, "Img_New", {-80, 110}, {80, 40});
  box->_newIcon->AddComponent<engine::ui::Image>()->sprite = "SkinDraw_New";
  box->_newTMP = AddLabel(box->_newIcon, "Txt_New", {0, 0}, {80, 40});
  box->_newTMP->SetText(TranslateHandler::ReadText("New"));
  box->_levelUpIcon = AddPanel(go, "Img_LevelUp", {80, 110}, {80, 40});
  box->_levelUpIcon->AddComponent<engine::ui::Image>()->sprite = "SkinDraw_LevelUp";
  box->_levelUpTMP = AddLabel(box->_levelUpIcon, "Txt_LevelUp", {0, 0}, {80, 40});
  box->_levelUpTMP->SetText(TranslateHandler::ReadText("SkinDraw_LevelUp"));
  box->_progressBar = AddPanel(go, "ProgressBar", {0, -110}, {200, 30});
  box->_progressBar->AddComponent<engine::ui::Image>()->sprite = "SkinDraw_Bar";
  box->_fill = AddPanel(box->_progressBar, "Img_Fill", {0, 0}, {200, 30})->AddComponent<engine::ui::Image>();
  box->_fill->sprite = "SkinDraw_BarFill";
  box->_expTMP = AddLabel(box->_progressBar, "Txt_Exp", {0, 0}, {200, 30});
  box->_arrow = AddPanel(box->_progressBar, "Img_Arrow", {110, 0}, {30, 30});
  box->_arrow->AddComponent<engine::ui::Image>()->sprite = "SkinDraw_Arrow";
  return box;
}
