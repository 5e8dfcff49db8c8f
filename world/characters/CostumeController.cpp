/*
 * Turns a costume row into visible attachments on one character's skeleton, in the world or in the
 * UI. LoadClothes redraws the whole outfit from the stored row. ChangeClothes writes one new part
 * into that row, redraws the parts it affects and can save the result. Both go through the Set and
 * Hide methods, which work on the shared `_data` row, so a row has to be found before they draw.
 * Several Hide methods also write "_0000" into the row, which makes the order of calls part of the
 * exclusion rules.
 */
#include "world/characters/CostumeController.h"

#include <functional>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "missions/MissionManager.h"
#include "server/PlayerLogic.h"
#include "world/characters/CostumeFields.h"

namespace {

// Returns the first row with that name, skipping null entries, or null when nobody matches;
// callers then leave the figure as it is.
std::shared_ptr<Json_Client_WearingCostume> OtherPlayerRow(const std::string& name) {
  for (const auto& row : PlayerLogic::OtherPlayer_CostumeList)
    if (row && row->Name == name) return row;
  return nullptr;
}

}  // namespace

void CostumeController::Awake() {
  // A shadow that is already assigned wins; the child named "Shadow" is only the fallback.
  if (!_shadow)
    if (engine::GameObject* shadow = gameObject()->FindChild("Shadow")) _shadow = shadow;
}

void CostumeController::OnEnable() {
  if (!Managers::Instance()) return;
  ObserverManager& o = Managers::Observer();
  // Removing first keeps a single subscription when the object is enabled again, because disabling
  // does not unsubscribe; only OnDestroy does.
  o.eLoadClothes.Remove(this, &CostumeController::LoadClothes);
  o.eLoadClothes.Add(this, &CostumeController::LoadClothes);
}

void CostumeController::Start() { LoadClothes(); }

void CostumeController::OnDestroy() {
  if (Managers::Instance()) Managers::Observer().eLoadClothes.Remove(this, &CostumeController::LoadClothes);
}

// ---- renderers

void CostumeController::Init() {
  _isInit = true;
  _skeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonRenderer>(true);
  _skeletonGraphic = gameObject()->GetComponentInChildren<engine::SkeletonGraphic>(true);
}

// Looks the renderers up once for the accessors. LoadClothes calls Init directly instead, so each
// load fetches them afresh.
void CostumeController::TryInit() {
  if (!_isInit) Init();
}

engine::SkeletonRenderer* CostumeController::WorldRenderer() {
  TryInit();
  return _skeletonAnimation.Get();
}

engine::SkeletonGraphic* CostumeController::UIRenderer() {
  TryInit();
  return _skeletonGraphic.Get();
}

// The world renderer takes precedence; the UI one is used only when there is no world renderer.
engine::SkeletonComponent* CostumeController::Renderer() {
  if (auto* world = WorldRenderer()) return world;
  return UIRenderer();
}

engine::Skeleton* CostumeController::_skeleton() {
  engine::SkeletonComponent* r = Renderer();
  return r ? &r->skeleton() : nullptr;
}

engine::AnimationState* CostumeController::_state() {
  engine::SkeletonComponent* r = Renderer();
  return r ? &r->state() : nullptr;
}

// ---- slots

void CostumeController::Attachment(std::string_view slotName, std::string_view design,
                                   std::optional<engine::Color> color) {
  engine::Skeleton* skeleton = _skeleton();
  engine::Skeleton::Slot* slot = skeleton ? skeleton->FindSlot(slotName) : nullptr;
  if (!slot) engine::Debug::LogWarning("Slot is null : " + std::string(slotName));
  // Attachment names are the slot name followed by the design code: slot "Hat" with design "_0002"
  // gives "Hat_0002".
  const std::string attachment = std::string(slotName) + std::string(design);
  if (!slot || !skeleton->HasAttachment(slotName, attachment)) {
    engine::Debug::LogWarning("Design is null : " + std::string(slotName) + std::string(design));
    // An unknown design empties the slot, so the previous part does not stay visible under the new
    // code.
    if (slot) slot->attachment.clear();
    return;
  }
  slot->attachment = attachment;
  // Without a colour the slot turns white, which also wipes any earlier tint.
  slot->color = color.value_or(engine::Color::White());
}

void CostumeController::HideSlot(std::string_view slotName) {
  if (engine::Skeleton* skeleton = _skeleton())
    if (engine::Skeleton::Slot* slot = skeleton->FindSlot(slotName)) slot->attachment.clear();
}

// One guide code can stand for several skeleton slots, so a costume part is drawn or hidden by
// running the same step on each of them.
void CostumeController::ForGuide(std::string_view guideCode, const std::function<void(const std::string&)>& fn) {
  for (const std::string& slot : DataFinder::General().FindSpineSlotGuideBy(guideCode)) fn(slot);
}

// ---- drawing

void CostumeController::SetHair() {
  if (!_data) return;
  const std::string design = _data->Hair;
  ForGuide("Hair", [&](const std::string& s) { Attachment(s, design); });
  // A mask or a big hat leaves only the front hair, so this has to follow the drawing of all hair
  // slots.
  if (_data->DollMask != kNone || _data->BigHat != kNone) HideHair();
}

void CostumeController::HideHair() {
  // Empties the slots but leaves the Hair code in the row, so SetHair can bring the hair back.
  ForGuide("Hair", [&](const std::string& s) {
    if (s != "Hair_Front") HideSlot(s);
  });
}

void CostumeController::SetSkinColor() {
  if (!_data) return;
  const Json_Model_SkinColor row = DataFinder::Customize().FindSkinColorBy("Skin" + _data->SkinColor);
  // A colour that does not parse keeps each slot's current tint.
  auto tint = [this](std::string_view slotName, const std::string& text) -> std::optional<engine::Color> {
    engine::Color c;
    if (engine::Color::TryParseHtmlString("#" + text, c)) return c;
    engine::Skeleton* skeleton = _skeleton();
    const engine::Skeleton::Slot* slot = skeleton ? skeleton->FindSlot(slotName) : nullptr;
    // Passing the current colour on is needed because Attachment would otherwise paint the slot
    // white.
    return slot ? slot->color : engine::Color::White();
  };
  engine::Color probe;
  if (!engine::Color::TryParseHtmlString("#" + row.SkinColor, probe))
    engine::Debug::LogWarning("Skin color is not valid : " + row.SkinColor);
  // The skin design is the bare "_", so the cheek slot below resolves to "Face_Cheek_Right_"; the
  // shade comes from the tint alone.
  ForGuide("SkinColor", [&](const std::string& s) { Attachment(s, "_", tint(s, row.SkinColor)); });
  if (!engine::Color::TryParseHtmlString("#" + row.CheekColor, probe))
    engine::Debug::LogWarning("Cheek color is not valid : " + row.CheekColor);
  Attachment("Face_Cheek_Right", "_", tint("Face_Cheek_Right", row.CheekColor));
  Attachment("Face_Cheek_Left", "_", tint("Face_Cheek_Left", row.CheekColor));
}

void CostumeController::SetClothAndPants() {
  // With no cloth code the method returns early and leaves both cloth and pants slots as they are.
  if (!_data || _data->Cloth == kNone) return;
  const std::string cloth = _data->Cloth, pants = _data->Pants;
  ForGuide("Cloth", [&](const std::string& s) { Attachment(s, cloth); });
  ForGuide("Pants", [&](const std::string& s) { Attachment(s, pants); });
}

void CostumeController::HideClothAndPants() {
  ForGuide("Cloth", [&](const std::string& s) { HideSlot(s); });
  ForGuide("Pants", [&](const std::string& s) { HideSlot(s); });
}

void CostumeController::SetDress() {
  if (!_data) return;
  // No dress means the cloth and pants come back, so a caller that wants them hidden must hide
  // them after this call, not before.
  if (_data->Dress == kNone) {
    HideDress();
    SetClothAndPants();
    return;
  }
  const std::string dress = _data->Dress;
  ForGuide("Dress", [&](const std::string& s) { Attachment(s, dress); });
}

void CostumeController::HideDress() {
  ForGuide("Dress", [&](const std::string& s) { HideSlot(s); });
  // Hiding also takes the dress off in the row. HideHat, HideBigHat and HideDollMask do the same,
  // while HideHair and HideClothAndPants leave their codes alone.
  if (_data) _data->Dress = std::string(kNone);
}

void CostumeController::SetHat() {
  if (!_data) return;
  if (_data->Hat == kNone) HideSlot("Hat");
  else Attachment("Hat", _data->Hat);
}

void CostumeController::HideHat() {
  ForGuide("Hat", [&](const std::string& s) { HideSlot(s); });
  if (_data) _data->Hat = std::string(kNone);
}

void CostumeController::SetBigHat() {
  if (!_data) return;
  if (_data->BigHat == kNone) {
    HideSlot("BigHat");
    return;
  }
  Attachment("BigHat", _data->BigHat);
  HideHair();
}

void CostumeController::HideBigHat() {
  ForGuide("BigHat", [&](const std::string& s) { HideSlot(s); });
  if (_data) _data->BigHat = std::string(kNone);
}

void CostumeController::SetDollMask() {
  if (!_data) return;
  if (_data->DollMask == kNone) {
    // Taking the mask off clears its code first; otherwise SetHair below would still see a mask
    // and hide the back hair.
    HideDollMask();
    SetClothAndPants();
    SetHat();
    SetHair();
    return;
  }
  const std::string mask = _data->DollMask;
  ForGuide("DollMask", [&](const std::string& s) { Attachment(s, mask); });
  HideHair();
}

void CostumeController::HideDollMask() {
  ForGuide("DollMask", [&](const std::string& s) { HideSlot(s); });
  if (_data) _data->DollMask = std::string(kNone);
}

// ---- loading and changing

void CostumeController::LoadClothes() {
  if (!IsDressed(_characterName)) return;
  Init();
  _data = OtherPlayer ? OtherPlayerRow(_characterName) : DataFinder::Customize().FindCustomizeDataBy(_characterName);
  if (!_data) return;
  // Both answers are read before drawing, because the Hide calls below overwrite these codes. If a
  // row holds both a dress and a mask, the dress branch wins.
  const bool dress = _data->Dress != kNone, mask = _data->DollMask != kNone;
  if (!dress && !mask) {
    SetHair();
    SetHat();
    SetBigHat();
    SetClothAndPants();
    HideDress();
    HideDollMask();
  } else if (dress) {
    SetHair();
    SetHat();
    SetBigHat();
    SetDress();
    HideClothAndPants();
    HideDollMask();
  } else {
    // The hair is drawn first and then cut down to its front slot by SetDollMask.
    SetHair();
    SetDollMask();
    HideHat();
    HideBigHat();
    HideHair();
    HideClothAndPants();
    HideDress();
  }
  SetSkinColor();
}

void CostumeController::ChangeClothes(CostumeType type, const std::string& design, bool isSave) {
  // Dropping the previous slot keeps a change to another player's figure from being written into a
  // local preset.
  _slotData = nullptr;
  if (OtherPlayer && IsDressed(_characterName)) {
    _data = OtherPlayerRow(_characterName);
  } else {
    _data = DataFinder::Customize().FindCustomizeDataBy(_characterName);
    for (const auto& slot : Managers::Data().Client_CustomizeSlotList)
      if (slot && slot->Using && slot->Name == _characterName) {
        _slotData = slot;
        break;
      }
  }
  if (!_data) return;
  // Writes one code to the worn row and, when one was found, to the preset in use for this
  // character.
  auto write = [this](CostumeType t, const std::string& value) {
    CostumeField(*_data, t) = value;
    if (_slotData) CostumeField(*_slotData, t) = value;
  };
  const std::string none(kNone);
  switch (type) {
    case CostumeType::Hair:
      write(type, design);
      SetHair();
      break;
    case CostumeType::SkinColor:
      write(type, design);
      SetSkinColor();
      break;
    case CostumeType::Cloth:
    case CostumeType::Pants:
      write(type, design);
      // Cloth or pants exclude a dress and a mask. Both codes are cleared before SetHair, which
      // would otherwise hide the back hair because of the old mask.
      write(CostumeType::Dress, none);
      write(CostumeType::DollMask, none);
      HideDress();
      HideDollMask();
      SetClothAndPants();
      SetHair();
      SetHat();
      SetBigHat();
      break;
    case CostumeType::Dress:
      write(type, design);
      if (design == kNone) write(CostumeType::DollMask, none);
      HideDollMask();
      // Must precede SetDress: for the design "_0000" SetDress draws the cloth and pants again,
      // and hiding them afterwards would leave the body bare.
      HideClothAndPants();
      SetDress();
      SetHair();
      SetHat();
      SetBigHat();
      break;
    case CostumeType::Hat:
      write(type, design);
      write(CostumeType::BigHat, none);
      // Tested before HideDollMask clears the code. A worn mask had the cloth and pants hidden, so
      // they are drawn again here.
      if (_data->DollMask != kNone) SetClothAndPants();
      HideBigHat();
      HideDollMask();
      SetHair();
      SetHat();
      break;
    case CostumeType::DollMask:
      write(type, design);
      HideHat();
      HideBigHat();
      HideDress();
      HideClothAndPants();
      // Runs last because for "_0000" it draws the cloth, pants and hair again, which the Hide
      // calls above would undo.
      SetDollMask();
      break;
    case CostumeType::BigHat:
      write(type, design);
      write(CostumeType::Hat, none);
      if (_data->DollMask != kNone) SetClothAndPants();
      HideHat();
      HideDollMask();
      SetBigHat();
      break;
    case CostumeType::None: break;
  }
  // The mission report is sent whether or not the change is saved, but not from the title scene.
  if (Managers::Scene().CurrentSceneType != SceneType::Title) Managers::Mission().ReceiveReport("Change_Custom", 1);
  if (isSave) {
    DataManager& data = Managers::Data();
    data.Save(StorableDataType::Player, false);
    data.Save(StorableDataType::WearingCostume, false);
    data.Save(StorableDataType::CustomizeSlot, false);
  }
}

void CostumeController::ChangeSkeletonAsset(const std::string& category, const std::string& charName) {
  _characterName = charName;
  // "Player" and "Partner" share one skeleton: category "A" gives the path "A/Human/Human", while
  // any other name gives its own folder and file.
  const std::string name = IsDressed(charName) ? "Human" : charName;
  auto data = Managers::Resource().GetSkeletonAsset(category + "/" + name + "/" + name);
  _skeletonGraphic = gameObject()->GetComponentInChildren<engine::SkeletonGraphic>(true);
  // A missing skeleton (logged by the lookup) keeps the current one.
  if (engine::SkeletonGraphic* graphic = _skeletonGraphic.Get(); graphic && data) {
    graphic->SetDataAsset(data);
    graphic->Initialize(true);
  }
  // Follows the rebuild so that the attachments land on the new skeleton; for a name that wears no
  // clothes it returns at once.
  LoadClothes();
}

// ---- shadow and visibility

void CostumeController::SetActiveShadow(bool on) {
  if (engine::GameObject* shadow = _shadow.Get()) shadow->SetActive(on);
}

void CostumeController::Enable() {
  SetActiveShadow(true);
  gameObject()->SetActive(true);
}

void CostumeController::Disable() {
  SetActiveShadow(false);
  gameObject()->SetActive(false);
}
