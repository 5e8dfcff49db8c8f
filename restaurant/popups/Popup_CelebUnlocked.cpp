/*
 * Announces a newly gained celebrity with its icon. While it opens during a tutorial it clears the
 * guides left by the free-button prompt, and when it closes it lets the list's handler show the
 * next one.
 */
#include "restaurant/popups/Popup_CelebUnlocked.h"

#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "missions/TutorialManager.h"
#include "restaurant/popups/CelebRecruitTutorialHandler.h"

void Popup_CelebUnlocked::Init(const std::string& celebName) {
  // The name serves directly as sprite name, without the silhouette suffix used for locked
  // celebrities.
  if (_imgIcon) _imgIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, celebName));
}

void Popup_CelebUnlocked::OnEnable() {
  SystemPopup::OnEnable();
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial) return;
  tutorial.HideGuideText();
  tutorial.HideTouchGuide(false);
}

void Popup_CelebUnlocked::OnHide() {
  // Checked before the sound, so pressing close again while the popup is already hiding stays
  // silent.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_CelebUnlocked::OnHideEffects() {
  // Tests IsTutorial and not the key CelebRecruit, because FreeButtonPrompt has taken that key
  // away by now; ShowCellPrompt gives it back.
  if (!Managers::Tutorial().IsTutorial) return;
  if (auto* handler = Managers::UI().PopupInstance<CelebRecruitTutorialHandler>("Popup_CelebRecruit"))
    handler->ShowCellPrompt();
}

void Popup_CelebUnlocked::Register() {
  // Init takes a reference, so the operation is bound to InitPacked, which unwraps the name from
  // its tuple.
  engine::ComponentRegistry::RegisterOperation<Popup_CelebUnlocked>("Init", &Popup_CelebUnlocked::InitPacked);
  PopupFacility::RegisterFactory("Popup_CelebUnlocked", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("CelebUnlocked", {800, 800});
    auto* popup = layout.root->AddComponent<Popup_CelebUnlocked>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 320}, {700, 80}, "CelebUnlocked_Title");
    popup->_imgIcon = AddPanel(layout.container, "Img_Icon", {0, 40}, {300, 300})->AddComponent<engine::ui::Image>();
    AddButton(layout.container, "Btn_Close", {0, -300}, "Close", OnPopup(layout.root.get(), &Popup_CelebUnlocked::OnHide));
    return std::move(layout.root);
  });
}
