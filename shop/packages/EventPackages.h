#pragma once
// The event packages. "TokenEventPackage" holds package boxes of shop package rows (Box_EventPackage)
// and the cat-jelly advert box (Box_EventPackageAD: 1000 cat jelly an advert, three a day); the
// token event screens' package page Panel_TokenEventPackage holds one Box_TokenEventPackage per
// event package row whose code holds the event's code. A package box shows the period's limit line
// and "left/limit", up to three rewards, and buys through "IAPPurchase".
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/rewards/OwedGrants.h"
#include "core/rewards/RewardData.h"
#include "core/popups/PopupLayout.h"
#include "data/model/PackageTableRow.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct Json_Client_ShopPackage;
struct Json_Client_EventPackage;
struct Json_Client_TokenEvent;

// What the package and advert boxes share: labels, three reward cells, the sold mark.
class EventPackageBoxBase : public engine::Component {
 public:
  static constexpr int kCells = 3;

  std::string _packageCode;
  engine::ui::Text* _titleTMP = nullptr;
  engine::ui::Text* _buyCountTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  std::vector<RewardData> _rewardDataList;
  std::vector<engine::GameObject*> _rewardItemList;
  std::vector<engine::ui::Image*> _rewardImgList;
  std::vector<engine::ui::Text*> _rewardValueList;
  engine::GameObject* _sold = nullptr;
  engine::GameObject* _purchaseBtn = nullptr;
  engine::ui::Image* _panelImage = nullptr;

  // The count label: the period's line ("DayBuyLimit", "WeekBuyLimit", "Buy_Count" for none),
  // a line break, then "left/limit".
  static std::string CountText(int32_t resetType, int32_t left, int32_t limit);
  void SetSold(bool sold);
  // Reads the reward text and places up to three cells (triangle, pair, middle).
  void SetRewardItem(const std::string& rewardText, bool tokenBox);
  void Disable() { gameObject()->SetActive(false); }

  // The layout: title, count, three cells, the button (runs onPress) and the sold mark.
  template <class T>
  static T* Make(engine::GameObject* parent, std::string name, void (T::*onPress)());
};

class Box_EventPackage : public EventPackageBoxBase {
 public:
  PackageTableRow _model;
  std::shared_ptr<Json_Client_ShopPackage> _client;
  bool _isFree = false;

  void SetPackageCode(const std::string& code, int32_t idx);
  void Init();
  // The count label from the row's buys left; the sold mark when none is left.
  void SetCount();
  void CheckSold();
  void PurchasePackage();
  void PurchaseComplete();

 private:
  int32_t Left() const;
};

class Box_TokenEventPackage : public EventPackageBoxBase {
 public:
  PackageTableRow _model;
  std::shared_ptr<Json_Client_EventPackage> _client;
  bool _isFree = false;

  void SetPackageCode(const std::string& code, int32_t idx);
  void Init();
  // The count label from the row's buys left; the sold mark when none is left.
  void SetCount();
  void CheckSold();
  void PurchasePackage();
  void PurchaseComplete();

 private:
  int32_t Left() const;
};

class Box_EventPackageAD : public EventPackageBoxBase {
 public:
  static constexpr int32_t kCatJelly = 1000;
  // The owed grant of a watched advert.
  static constexpr const char* kCatJellyGrant = "EventReleaseAD_CatJelly";

  PackageTableRow _model;

  void Init();
  void OnShowAD() { ShowAds(); }
  void ShowAds();
  void CompleteAD();
};

// The token event's advert box: the event's own tokens an advert, three adverts a day. It takes its
// event from the open token popup (or token shop popup) when it first starts.
class Box_TokenEventPackageAD : public EventPackageBoxBase {
 public:
  static constexpr int32_t kDailyAdverts = 3;
  // The advert's tokens, owed from its reward: the event code, the amount and the cause; paid with
  // the day's advert spent.
  static constexpr const char* kAdvertGrant = "TokenPackageAD";
  static constexpr const char* kAdvertKind = "TokenPackageAdvert";
  static void PayAdvert(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

  std::string _eventCode;
  std::string _settingRewardValue = "500";
  std::string _settingReward;
  std::shared_ptr<Json_Client_TokenEvent> _client;
  engine::Handle<engine::Component> _popupTokenEvent;
  engine::Handle<engine::Component> _popupTokenEventShop;

  void Start() override;
  void Init();
  void UpdateText();
  void OnShowAD() { ShowAds(); }
  void ShowAds();
  void CompleteAD();
  void ShowItemInfo(int id);
};

class Popup_TokenEventPackage : public SystemPopup {
 public:
  Popup_TokenEventPackage() : SystemPopup("TokenEventPackage") {}

  std::vector<Box_EventPackage*> _packageList;
  Box_EventPackageAD* _boxAD = nullptr;

  void Start() override { Init(); }
  void Init();

  static void Register();
};

class Panel_TokenEventPackage : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/TokenEvent/Panel_TokenEventPackage";

  Box_TokenEventPackageAD* _boxAD = nullptr;
  std::vector<Box_TokenEventPackage*> _packageList;
  std::vector<PackageTableRow> _modelList;

  void Init(const std::string& eventCode, const std::string& packageUI);
  void InitPacked(std::tuple<std::string, std::string> args) { Init(std::get<0>(args), std::get<1>(args)); }
  void Enable() { gameObject()->SetActive(true); }
  void Disable() { gameObject()->SetActive(false); }
};
