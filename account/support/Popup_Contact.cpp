/*
 * Turns a press on a topic button into a support mail and a press on the community button into a
 * browser visit. The topic list drives both ends: the factory builds one button per entry, and
 * OnContact accepts just those entries. The code on a button serves as its label, its object name
 * and the argument of OnContact.
 */
#include "account/support/Popup_Contact.h"

#include <algorithm>

#include "account/MailLogic.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/Sound.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Application.h"
#include "server/BootSettings.h"

// A topic text of "Payment" gives the subject "Payment (Morvantle)".
std::string Popup_Contact::Subject(const std::string& topicText) { return topicText + " (Morvantle)"; }

void Popup_Contact::OnContact(std::string type) {
  PlayButtonSound();
  const std::string text = TranslateHandler::ReadText(type);
  // OnContact is also registered as an operation taking any string, so a code outside the list
  // ends here: the sound has played, but no mail goes out.
  if (std::find(kMailTopics.begin(), kMailTopics.end(), type) == kMailTopics.end()) return;
  MailLogic::SendCSMail(Subject(text));
}

void Popup_Contact::OnDiscord() {
  PlayButtonSound();
  engine::Application::OpenURL(BootSettings::Get().communityLink);
}

void Popup_Contact::Register() {
  engine::ComponentRegistry::Register<Popup_Contact>("Popup_Contact");
  engine::ComponentRegistry::RegisterOperation<Popup_Contact, std::string>("OnContact", &Popup_Contact::OnContact);
  PopupFacility::RegisterFactory("Popup_Contact", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Contact", {900, 1000});
    engine::GameObject* root = layout.root.get();
    layout.root->AddComponent<Popup_Contact>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 420}, {700, 80}, "ContactUs");
    float y = 280;
    for (std::string_view topic : kMailTopics) {
      // The press may come long after this loop, so each button holds its own string copy of the
      // code and a handle that tests false once the popup is gone.
      engine::Handle<engine::GameObject> owner(root);
      std::string code(topic);
      AddButton(layout.container, "Btn_" + code, {0, y}, code, [owner, code] {
        if (!owner) return;
        if (auto* p = owner->GetComponent<Popup_Contact>()) p->OnContact(code);
      });
      // Five topics from 280 in steps of 120 land at 280, 160, 40, -80 and -200, above the bottom
      // row at -400.
      y -= 120;
    }
    AddButton(layout.container, "Btn_Discord", {-160, -400}, "ContactUs_Community", OnPopup(root, &Popup_Contact::OnDiscord));
    AddButton(layout.container, "Btn_Close", {160, -400}, "Close", OnPopup(root, &Popup_Contact::OnHide));
    return std::move(layout.root);
  });
}
