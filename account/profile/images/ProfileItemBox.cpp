/*
 * Shows one row of the chooser in a reusable cell and handles its tap. Init resets colour,
 * picture, mark and badge each time, since leftovers of the previous row would otherwise stay
 * visible; the picture itself is left to the two subclasses. A tap on an owned row goes to the
 * chooser popup, which sets the marks through Selected and Deslected, while a tap on a locked one
 * opens the popup that explains its condition.
 */
#include "account/profile/images/ProfileItemBox.h"

#include "account/profile/images/Box_ProfileFrame.h"
#include "account/profile/images/Box_ProfileImage.h"
#include "account/profile/images/Popup_ProfileImage.h"
#include "account/profile/images/Popup_RequireProfileImage.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/Sound.h"
#include "core/UIManager.h"
#include "core/hud/ProfilePortrait.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "state/records/Json_Client_ProfileImage.h"
#include "world/characters/SpineController.h"

namespace {

void SetActive(const engine::Handle<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

void Tint(const engine::Handle<engine::ui::Image>& image, engine::Color color) {
  if (engine::ui::Image* i = image.Get()) i->color = color;
}

// A missing sprite clears the name, so the cell does not keep the previous row's picture.
void SetIcon(engine::ui::Image& image, const std::string& name) {
  const auto sprite = Managers::Resource().GetSprite(AtlasType::Icon, name);
  if (sprite)
    image.SetSprite(sprite);
  else
    image.sprite.clear();
}

constexpr engine::Color kWhite{1, 1, 1, 1};
// Halves the three colour channels and leaves alpha at 1, so locked cells look darker but stay
// opaque.
constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void ProfileItemBox::Init(const std::shared_ptr<Json_Client_ProfileImage>& row) {
  if (!_profilePopup) _profilePopup = Managers::UI().PopupInstance<Popup_ProfileImage>("Popup_ProfileImage");
  _clientData = row;
  _modelData = row ? DataFinder::General().FindModelProfileImageBy(row->Index) : Json_Model_ProfileImage{};
  // White comes first because the cell may still be gray from a locked row; the graying further
  // down then applies to the current row alone.
  SetWhiteColor();
  ShowPicture();
  SetActive(_selected, false);
  if (row && row->Using && _profilePopup) _profilePopup->Selected(this);
  // Gives a reused cell its mark back when the chosen row scrolls into view again.
  if (_profilePopup && _profilePopup->IsChosen(row)) SetActive(_selected, true);
  if (row && !row->Owned) SetGrayColor();
  CheckNoticeProfileImage();
}

void ProfileItemBox::OnSeleted() {
  if (!_clientData) return;
  if (_clientData->Owned || _clientData->Using) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
    if (_profilePopup) _profilePopup->Selected(this);
    return;
  }
  // The copy keeps the condition fixed for the popup even if this cell is bound to another row
  // meanwhile.
  const Json_Model_ProfileImage model = _modelData;
  if (auto* require = Managers::UI().ShowPopup<Popup_RequireProfileImage>("RequireProfileImage")) require->Init(model);
}

void ProfileItemBox::Selected() { SetActive(_selected, true); }
void ProfileItemBox::Deslected() { SetActive(_selected, false); }

void ProfileItemBox::Confirm() {
  if (_clientData) Managers::Data().EquipProfileImage(_modelData.CodeName, _modelData.Type);
}

void ProfileItemBox::SetWhiteColor() {
  Tint(_boxImage, kWhite);
  Tint(_icon, kWhite);
}

void ProfileItemBox::SetGrayColor() {
  Tint(_boxImage, kGray);
  Tint(_icon, kGray);
}

// Only Notice 1 lights the badge; a row already seen (2) or an empty cell hides it.
void ProfileItemBox::CheckNoticeProfileImage() { SetActive(_notice, _clientData && _clientData->Notice == 1); }

// ---- the two kinds

void Box_ProfileImage::ShowPicture() {
  // Both pictures go off first, since the cell may have shown the other kind before. An empty cell
  // counts as index 0 and takes the icon path.
  if (SpineController* s = _skeleton.Get()) s->gameObject()->SetActive(false);
  engine::ui::Image* icon = _icon.Get();
  if (icon) icon->gameObject()->SetActive(false);
  const int32_t index = _clientData ? _clientData->Index : 0;
  if (index == profile_portrait::kPartnerPortrait || index == profile_portrait::kPlayerPortrait) {
    if (SpineController* s = _skeleton.Get()) {
      s->gameObject()->SetActive(true);
      s->ChangeSkeletonAsset("Character", index == profile_portrait::kPartnerPortrait ? "Partner" : "Player");
    }
  } else if (icon) {
    icon->gameObject()->SetActive(true);
    SetIcon(*icon, _modelData.CodeName);
  }
}

void Box_ProfileImage::SetWhiteColor() {
  // The base call tints box and icon; the skeleton needs its own tint, or an animated row would
  // not follow the locked state.
  ProfileItemBox::SetWhiteColor();
  if (SpineController* s = _skeleton.Get()) s->SetColor(kWhite);
}

void Box_ProfileImage::SetGrayColor() {
  ProfileItemBox::SetGrayColor();
  if (SpineController* s = _skeleton.Get()) s->SetColor(kGray);
}

void Box_ProfileFrame::ShowPicture() {
  engine::ui::Image* icon = _icon.Get();
  if (!icon) return;
  icon->gameObject()->SetActive(true);
  SetIcon(*icon, _modelData.CodeName);
  // At 0.7 the 140-unit icon of the cell layout is drawn 98 units wide.
  icon->gameObject()->transform().SetLocalScale({0.7f, 0.7f, 0.7f});
}
