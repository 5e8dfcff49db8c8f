#pragma once
// One way to earn tokens: its name, the tokens it pays, a level gate, and its button: the daily
// advert (1000 tokens, shared advert count), the package popup, or the guidance to the way.
#include <array>
#include <string>
#include <string_view>

#include "core/rewards/OwedGrants.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "events/TokenEventManager.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Box_TokenEventAcquisition : public engine::Component {
 public:
  static constexpr const char* kAdvertWay = "EventRelease_Package01";
  static constexpr const char* kPackageWay = "Package_Tab01";
  static constexpr double kAdvertTokens = 1000;
  // The advert's tokens, owed from its reward: the event code, the amount and the cause; paid with
  // the day's advert spent.
  static constexpr const char* kAdvertGrant = "TokenAcquisitionAD";
  static constexpr const char* kAdvertKind = "TokenAcquisitionAdvert";
  static void PayAdvert(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

  engine::GameObject* _rewardObject = nullptr;
  engine::ui::Image* _rewardImage = nullptr;
  engine::ui::Image* _panelImage = nullptr;
  // [0] package ways, [1] the others.
  std::array<std::string, 2> _panelSprites{"TokenEvent_Way_Package", "TokenEvent_Way"};
  engine::GameObject* _lockPanel = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _rewardValueTMP = nullptr;
  engine::ui::Text* _levelTMP = nullptr;
  engine::ui::Image* _adButton = nullptr;
  // [0] no advert claim left, [1] otherwise.
  std::array<std::string, 2> _adBtnSprites{"TokenEvent_AdButton_Off", "TokenEvent_AdButton"};
  engine::GameObject* _adIcon = nullptr;
  engine::GameObject* _guideButton = nullptr;

  static Box_TokenEventAcquisition* Make(engine::GameObject* parent, std::string name);
  // The player level a way opens at.
  static int RequiredLevel(std::string_view type);

  void Init(const TokenEvent_Acquisition& data, const std::string& eventCode);
  void OnSelected();

  const TokenEvent_Acquisition& Acquisition() const { return _acquisition; }
  bool IsLocked() const;

 private:
  void UpdateAdvert();
  void AdvertComplete();

  TokenEvent_Acquisition _acquisition;
  std::string _eventCode;
};
