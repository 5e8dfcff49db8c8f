#pragma once
// The contact popup ("Contact"): each topic button hands a support mail with the topic's text as
// its subject to the device's mail program; the community button opens the community chat's
// invite link (a build setting) in the browser.
#include <array>
#include <string>
#include <string_view>

#include "core/popups/PopupLayout.h"

class Popup_Contact : public SystemPopup {
 public:
  // The topics that send a support mail, in the layout's order.
  static constexpr std::array<std::string_view, 5> kMailTopics{"ContactUs_0001", "ContactUs_0002", "ContactUs_0003",
                                                               "ContactUs_0004", "ContactUs_0006"};

  Popup_Contact() : SystemPopup("Contact") {}

  void OnContact(std::string type);
  void OnDiscord();

  // The mail's subject line for a topic's text.
  static std::string Subject(const std::string& topicText);
  static void Register();
};
