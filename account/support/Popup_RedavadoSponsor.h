#pragma once
// The sponsors' thank-you popup ("RedavadoSponsor"): the list of sponsor names read from the
// application's resource "JsonData/Json_RedavadoSponsor.json" and a one-time gift of 300 diamonds
// ("TumblbergReward"). The gift button shows while the player has not received the gift; pressing
// it asks the server two frames later with the player record as it will be, and only an accepted
// gift marks the player, hides the button and shows the received mark. A gift still waiting for
// its reply is not asked for again.
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "account/support/Json_RedavadoSponsor.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Text;
}

class Popup_RedavadoSponsor : public SystemPopup {
 public:
  static constexpr const char* kSponsorResource = "JsonData/Json_RedavadoSponsor.json";
  static constexpr double kRewardDiamonds = 300;

  Popup_RedavadoSponsor() : SystemPopup("RedavadoSponsor") {}

  engine::Handle<engine::Animator> _panelAnimator;
  engine::Handle<engine::GameObject> _trophyCharacter;
  engine::Handle<engine::ui::Text> _supTMP;
  engine::Handle<engine::ui::Text> _sponsorTextTemplate;
  engine::Handle<engine::GameObject> _content;
  engine::Handle<engine::GameObject> _diamondUI;
  engine::Handle<engine::GameObject> _diamondBox;
  engine::Handle<engine::ui::Text> _diamondTMP;

  // Each opening: the sound, the gift button, the character moving in, the heading and the list.
  void OnEnable() override;
  void CheckDiamondBox();
  void CreateSponsorText();
  void GetDiamond();
  // The close button and the back key.
  void OnHide() override;
  void EarnComplete();

  // The names of the resource, in order (none when it is missing or unreadable).
  static std::vector<Json_RedavadoSponsor> ReadSponsors();
  static void Register();


 private:
  engine::Routine GetDiamondLater();
};
