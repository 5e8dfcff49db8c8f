/*
 * Builds and runs the celebrity list. Opening rebuilds the cells from the guest table, sets
 * scrolling and then wakes the tutorial handler, which waits until the animation flag drops and
 * cells exist. Closing passes through OnHide, which may refuse during a tutorial, and
 * OnHideEffects, which finishes the tutorial step.
 */
#include "restaurant/popups/Popup_CelebRecruit.h"

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "missions/TutorialManager.h"
#include "restaurant/popups/Box_CelebRecruit.h"
#include "restaurant/popups/CelebRecruitTutorialHandler.h"

void Popup_CelebRecruit::OnEnable() {
  SystemPopup::OnEnable();
  IsPlayingAnimation = true;
  BuildList();
  if (_scrollRect) {
    const bool scrolls = !Managers::Tutorial().IsTutorial;
    _scrollRect->horizontal = false;
    _scrollRect->vertical = scrolls;
  }
  if (auto* handler = gameObject()->GetComponent<CelebRecruitTutorialHandler>()) handler->OnPopupOpened();
}

// Replaces all cells, so pointers taken from BoxList or FindBox do not outlast the next opening.
void Popup_CelebRecruit::BuildList() {
  for (Box_CelebRecruit* box : _boxList) {
    box->gameObject()->SetActive(false);
    engine::Destroy(box->gameObject());
  }
  _boxList.clear();
  const auto& rows = Managers::Data().Model_GuestCelebList;
  // Centres the column on 0: four rows start at 3 * 175 / 2 = 262.5 and go on at 87.5, -87.5 and
  // -262.5. The cast comes before the subtraction because an unsigned size of 0 would wrap around;
  // as a float it gives -1 and the loop does not run.
  float y = (static_cast<float>(rows.size()) - 1) * kSpacing / 2;
  for (const auto& row : rows) {
    Box_CelebRecruit* box = Box_CelebRecruit::Make(_content, "Box_" + row.CodeName, {0, y});
    y -= kSpacing;
    // Runs before Init so that the texts Init writes come last and are not overwritten by the
    // refresh.
    popup_layout::RefreshLabels(box->gameObject());
    box->Init(row);
    _boxList.push_back(box);
  }
}

void Popup_CelebRecruit::OnShowFinished() {
  SystemPopup::OnShowFinished();
  OnPopupOpenAnimationComplete();
}

// Returns the first cell with this code name, or null if the table has no such row or the list is
// not built yet.
Box_CelebRecruit* Popup_CelebRecruit::FindBox(std::string_view codeName) const {
  for (Box_CelebRecruit* box : _boxList)
    if (box->ModelData.CodeName == codeName) return box;
  return nullptr;
}

void Popup_CelebRecruit::OnHide() {
  // The sound answers the press even when the tutorial then keeps the list open.
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::HidePopup)) return;
  Hide();
}

void Popup_CelebRecruit::OnHideEffects() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.ContainsKey(TutorialKey::HidePopup)) return;
  // The key is used up here rather than in OnHide, so a refused close leaves the tutorial where it
  // was.
  tutorial.DeleteKey(TutorialKey::HidePopup);
  tutorial.HideGuideText();
  tutorial.HideTouchGuide(false);
  tutorial.NextTutorial(false);
}

void Popup_CelebRecruit::Register() {
  PopupFacility::RegisterFactory("Popup_CelebRecruit", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("CelebRecruit", {900, 1500});
    auto* popup = layout.root->AddComponent<Popup_CelebRecruit>();
    layout.root->AddComponent<CelebRecruitTutorialHandler>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 680}, {700, 80}, "CelebRecruit_Title");
    engine::GameObject* scroll = AddPanel(layout.container, "Scroll View", {0, -20}, {820, 1240});
    popup->_scrollRect = scroll->AddComponent<engine::ui::ScrollRect>();
    popup->_content = AddPanel(scroll, "Content", {0, 0}, {800, 1240});
    engine::GameObject* root = layout.root.get();
    // The button keeps a handle to the root, not a bare pointer, and a press after the root is
    // gone does nothing.
    popup->_btnHide = AddButton(layout.container, "Btn_Close", {380, 680}, "Close",
                                [h = engine::Handle<engine::GameObject>(root)] {
                                  if (h) h->GetComponent<Popup_CelebRecruit>()->OnHide();
                                });
    return std::move(layout.root);
  });
}
