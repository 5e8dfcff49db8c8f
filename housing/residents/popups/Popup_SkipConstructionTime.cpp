/*
 * Shows a plot's remaining construction time and ends the construction by waiting, by advert or by
 * closing after the end. Init binds the plot; from then on Update reads the plot's SavedTime and,
 * at zero, TimeCompleted swaps the advert button for the complete button. The advert's reward does
 * not go through the popup: it is paid as a grant that PayAdvertSkip resolves by the resident's
 * name, so it works with the popup or the plot gone.
 */
#include "housing/residents/popups/Popup_SkipConstructionTime.h"

#include "core/popups/PopupLayout.h"
#include "engine/ui/Selectable.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/OwedGrants.h"
#include "data/DataManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "server/AdvertisingManager.h"
#include "state/records/Json_Client_PlacementFurniture.h"

// Flags and buttons are reset first because the closing Update may already find SavedTime at 0 and
// switch to the complete button; resetting after it would undo that.
void Popup_SkipConstructionTime::Init(Furniture_ResidentArea* area) {
  _area = area;
  _isTimeComplete = false;
  _isUpdating = true;
  if (_showADBtn) _showADBtn->SetActive(true);
  if (_completeBtn) _completeBtn->SetActive(false);
  if (_adsTimeTMP) Managers::Font().SetupFont(*_adsTimeTMP);
  Update();
}

void Popup_SkipConstructionTime::Update() {
  // Once _isTimeComplete is set nothing more is polled, so TimeCompleted runs once per Init and
  // the label keeps its last text.
  if (!_isUpdating || _isTimeComplete) return;
  Furniture_ResidentArea* area = _area.Get();
  if (!area || !area->ClientData) return;
  const int32_t left = area->ClientData->SavedTime;
  if (_adsTimeTMP) _adsTimeTMP->SetText("<sprite=7>" + TimeManager::ConvertTimeText(static_cast<int64_t>(left)));
  if (left <= 0) TimeCompleted();
}

void Popup_SkipConstructionTime::TimeCompleted() {
  _isTimeComplete = true;
  if (_showADBtn) _showADBtn->SetActive(false);
  if (_completeBtn) _completeBtn->SetActive(true);
}

void Popup_SkipConstructionTime::ShowAD() {
  Furniture_ResidentArea* plot = _area.Get();
  // The resident's name in ClientData becomes the grant's id, so without that record there is
  // nothing to owe the skip to.
  if (!plot || !plot->ClientData) return;
  // The construction's end is owed from the advert's reward on: the plot by its resident's name.
  engine::Handle<Furniture_ResidentArea> area = _area;
  // The callback holds a handle, not the raw pointer, because the plot can be destroyed while the
  // advert runs; the grant is then paid with a null effect target.
  Managers::Ads().ShowAds(
      {{kAdvertGrant, kAdvertKind, plot->ClientData->ResidentName, engine::BigNumber(0), "ResidentAreaSkip"}},
      [area] { owed_grants::Pay(kAdvertGrant, area ? area->gameObject() : nullptr, false); },
      "ResidentAreaSkip", 0, this);
}

// Live plots are tried before saved rows, and the first match in either ends the search, so one
// grant finishes one plot. With no match nothing changes.
void Popup_SkipConstructionTime::PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  for (engine::Scene* scene : engine::Engine::Get().scenes.LoadedScenes()) {
    if (!scene) continue;
    for (const auto& root : scene->roots())
      for (Furniture_ResidentArea* area : root->GetComponentsInChildren<Furniture_ResidentArea>(true))
        if (area->ClientData && area->ClientData->ResidentName == grant.id) {
          area->TimeCompleted();
          return;
        }
  }
  // Not in the town now: the plot's row, which the town's next load builds the house from.
  for (const auto& row : Managers::Data().Client_PlacementFurnitureList)
    if (row && row->ResidentName == grant.id) {
      // Zero is the value Update treats as finished. It is set before Save so that the stored list
      // already holds it.
      row->SavedTime = 0;
      Managers::Data().Save(StorableDataType::PlacementFurniture, false);
      return;
    }
}

// Calls Hide rather than OnHide: _isTimeComplete is still true here, so OnHide would complete the
// construction a second time.
void Popup_SkipConstructionTime::OnComplete() {
  if (Furniture_ResidentArea* area = _area.Get()) area->ConstructionComplete();
  Hide();
}

void Popup_SkipConstructionTime::OnHide() {
  // A repeated close while already hiding must not play the sound or complete the plot again.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (_isTimeComplete)
    if (Furniture_ResidentArea* area = _area.Get()) area->ConstructionComplete();
  Hide();
}

void Popup_SkipConstructionTime::ForcedHide() {
  _isUpdating = false;
  PopupBase::ForcedHide();
}

void Popup_SkipConstructionTime::Register() {
  // The operation receives its arguments as one tuple, which InitPacked unpacks for Init.
  engine::ComponentRegistry::RegisterOperation<Popup_SkipConstructionTime, std::tuple<Furniture_ResidentArea*>>(
      "Init", &Popup_SkipConstructionTime::InitPacked);
  PopupFacility::RegisterFactory("Popup_SkipConstructionTime", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("SkipConstructionTime", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_SkipConstructionTime>();
    popup->_adsTimeTMP = AddLabel(layout.container, "Txt_Time", {0, 80}, {500, 80});
    // Both buttons sit at the same position, so exactly one may be active; Init and TimeCompleted
    // keep it that way.
    popup->_showADBtn = AddButton(layout.container, "Btn_ShowAD", {0, -160}, "WatchAD",
                                  OnPopup(layout.root.get(), &Popup_SkipConstructionTime::ShowAD))
                            ->gameObject();
    popup->_completeBtn = AddButton(layout.container, "Btn_Complete", {0, -160}, "Button_OK",
                                    OnPopup(layout.root.get(), &Popup_SkipConstructionTime::OnComplete))
                              ->gameObject();
    AddButton(layout.container, "Btn_Close", {340, 240}, "Close", OnPopup(layout.root.get(), &Popup_SkipConstructionTime::OnHide));
    return std::move(layout.root);
  });
}
