/*
 * Joins the pack's fixed step data with the player's saved flags and drives the step boxes from
 * the result. Both sides store one text per field with an entry per step, and
 * Panel_IAPSpecialPack::Init splits them into _packData, finds the current step and passes each
 * box its own slice. A change goes through SaveData, which writes the flags back into the record,
 * saves it and runs Init again, so the boxes are refreshed from the stored state. Register builds
 * the strip of boxes and links boxes and panel in both directions.
 */
#include "shop/packages/Popup_IAPSpecialPack.h"

#include <memory>
#include <utility>

#include "core/rewards/RewardList.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/text/CaseFolding.h"
#include "engine/text/Split.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shop/packages/PackageRewards.h"
#include "shop/packages/SpecialPackBoxes.h"
#include "state/records/Json_Client_IAPSpecialPack.h"

namespace {

// Empty text gives no entries at all, so a record without flags is padded from zero in Init.
std::vector<std::string> SplitOrEmpty(const std::string& text, char sep) {
  return text.empty() ? std::vector<std::string>{} : engine::text::Split(text, sep);
}

// Compares without regard to case, so "True" and "true" both count. A step beyond the end of the
// list is false.
bool IsTrue(const std::vector<std::string>& flags, std::size_t i) {
  return i < flags.size() && engine::text::ToLowerAscii(flags[i]) == "true";
}

// The reverse of the split on '/', with flags brought to lower case: {"True", "false"} becomes
// "true/false". Takes its own copy of the list.
std::string Joined(std::vector<std::string> flags) {
  std::string out;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (i) out += "/";
    out += engine::text::ToLowerAscii(flags[i]);
  }
  return out;
}

}  // namespace

// Each field is checked against its own list, because the four lists may differ in length. A
// missing code or reward stays empty and a missing flag stays false.
SpeicalPackData StepOf(const IAPSpecialPackData& pack, std::size_t num) {
  SpeicalPackData d;
  if (num < pack.CodeName.size()) d.CodeName = pack.CodeName[num];
  if (num < pack.Reward.size()) d.Reward = pack.Reward[num];
  d.Purchased = IsTrue(pack.Purchased, num);
  d.Owned = IsTrue(pack.Owned, num);
  return d;
}

// Rebuilds everything from the model and the saved record, so it can be called at any time to
// refresh. It runs on enable, after each save and through the registered operation.
void Panel_IAPSpecialPack::Init() {
  // OnEnable can call this with no Managers instance; the lookups and the save data depend on it.
  if (!Managers::Instance()) return;
  _model = DataFinder::Shop().FindModelIAPSpecialPack(_packIndex);
  _client = DataFinder::Shop().FindClientIAPSpecialPack(_packIndex);
  _packData = {};
  _packData.CodeName = SplitOrEmpty(_model.CodeName, '/');
  _packData.Reward = rewards::SplitEntries(_model.Reward);
  if (_client) {
    _packData.Purchased = SplitOrEmpty(_client->Purchased, '/');
    _packData.Owned = SplitOrEmpty(_client->Owned, '/');
  }
  // Pads both lists with "false" up to nine entries. SetSaveData writes by index and skips an
  // index past the end, so a flag for a later step would otherwise be lost.
  for (auto* flags : {&_packData.Purchased, &_packData.Owned})
    while (flags->size() < static_cast<std::size_t>(kSteps)) flags->emplace_back("false");
  _ownedNum = 0;
  // The current step is the first one not owned: with flags true, true, false it is 2. Later flags
  // are not looked at.
  for (int i = 0; i < kSteps; ++i)
    if (!IsTrue(_packData.Owned, static_cast<std::size_t>(i))) {
      _ownedNum = i;
      break;
    }
  // Boxes pick their data by their own _packNum, not by their place in the list, since free and
  // paid boxes are kept separately. Each also gets the current step to compare itself with.
  for (Box_SpecialPack_Free* box : _freePackList)
    if (box) box->Init(StepOf(_packData, static_cast<std::size_t>(box->_packNum)), _ownedNum);
  for (Box_SpecialPack_IAP* box : _iapPackList)
    if (box) box->Init(StepOf(_packData, static_cast<std::size_t>(box->_packNum)), _ownedNum);
  SetScroll(_ownedNum);
}

// Changes only the panel's copy and the two joined texts; storing them is left to SaveData.
// Passing 2, "true" and "" marks step 2 purchased and leaves its owned flag alone. A negative num
// turns into a huge index and fails both range checks.
void Panel_IAPSpecialPack::SetSaveData(int num, const std::string& curPurchase, const std::string& curOwned) {
  const auto i = static_cast<std::size_t>(num);
  if (i < _packData.Purchased.size() && !curPurchase.empty()) _packData.Purchased[i] = curPurchase;
  if (i < _packData.Owned.size() && !curOwned.empty()) _packData.Owned[i] = curOwned;
  _updatePurcahsed = Joined(_packData.Purchased);
  _updateOwned = Joined(_packData.Owned);
}

// The order matters: the joined texts go into the record before Save, which is given only the
// record's type. Init comes last because it reads the record back.
void Panel_IAPSpecialPack::SaveData(int num, const std::string& curPurchase, const std::string& curOwned) {
  SetSaveData(num, curPurchase, curOwned);
  if (_client) {
    _client->Purchased = _updatePurcahsed;
    _client->Owned = _updateOwned;
  }
  Managers::Data().Save(StorableDataType::IAPSpecialPack, false);
  Init();
}

// Later steps move the strip further left, in four stops shared by neighbouring steps. The y of
// -360 is the height at which the strip is built, so only x changes. A step outside 0 to 8 goes to
// the start.
engine::Vector3 Panel_IAPSpecialPack::ScrollPosition(int curNum) {
  switch (curNum) {
    case 0: case 1: case 2: return {0, -360, 0};
    case 3: case 4: return {-360, -360, 0};
    case 5: return {-800, -360, 0};
    case 6: case 7: case 8: return {-1180, -360, 0};
    default: return {0, -360, 0};
  }
}

void Panel_IAPSpecialPack::SetScroll(int curNum) {
  if (!_packScroll) return;
  const engine::Vector3 p = ScrollPosition(curNum);
  // Both the transform and the anchored position are set, so they describe the same place.
  _packScroll->transform().SetLocalPosition(p);
  if (auto* rt = _packScroll->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = {p.x, p.y};
}

void Popup_IAPSpecialPack::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_IAPSpecialPack>("Popup_IAPSpecialPack");
  ComponentRegistry::Register<Panel_IAPSpecialPack>("Panel_IAPSpecialPack");
  ComponentRegistry::Register<Box_SpecialPack_Free>("Box_SpecialPack_Free");
  ComponentRegistry::Register<Box_SpecialPack_IAP>("Box_SpecialPack_IAP");
  ComponentRegistry::Register<Box_SpecialPack_Rewardbox>("Box_SpecialPack_Rewardbox");
  // Lets other code refresh an open panel by name after the record has changed.
  ComponentRegistry::RegisterOperation<Panel_IAPSpecialPack>("Init", &Panel_IAPSpecialPack::Init);
  PopupFacility::RegisterFactory("Popup_IAPSpecialPack", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("IAPSpecialPack", {1040, 1200});
    auto* popup = layout.root->AddComponent<Popup_IAPSpecialPack>();
    engine::GameObject* panelObj = AddPanel(layout.container, "Panel_IAPSpecialPack", {0, 0}, {1000, 1000});
    auto* scroll = panelObj->AddComponent<engine::ui::ScrollRect>();
    // The boxes are made before the panel component, which fills them when it is enabled.
    engine::GameObject* strip = AddPanel(panelObj, "Strip", {0, -360}, {3600, 700});
    // A finger drags the strip sideways to the steps beyond the view.
    scroll->content = engine::Handle<engine::ui::RectTransform>(strip->GetComponent<engine::ui::RectTransform>());
    scroll->vertical = false;
    std::vector<Box_SpecialPack_Free*> free;
    std::vector<Box_SpecialPack_IAP*> paid;
    for (int i = 0; i < Panel_IAPSpecialPack::kSteps; ++i) {
      // Steps stand 180 apart and are 170 wide: step 0 is at x = -200, step 8 at -200 + 1440 =
      // 1240.
      engine::GameObject* go = AddPanel(strip, "Box_Step_" + std::to_string(i), {-200.0f + 180 * i, 360}, {170, 600});
      go->AddComponent<engine::ui::Image>()->sprite = i % 3 == 2 ? "SpecialPack_Box_IAP" : "SpecialPack_Box_Free";
      engine::GameObject* lock = AddPanel(go, "Lock", {0, 0}, {170, 600});
      auto* lockImage = lock->AddComponent<engine::ui::Image>();
      lockImage->sprite = "SpecialPack_Lock";
      // A locked step's claim takes the touch and ignores it.
      lockImage->raycastTarget = false;
      engine::GameObject* owned = AddPanel(go, "Owned", {0, -220}, {160, 90});
      owned->AddComponent<engine::ui::Image>()->sprite = "SpecialPack_Owned";
      // Every third step is paid: i = 2, 5 and 8. The other six get a free box with one icon and
      // one value.
      if (i % 3 == 2) {
        auto* box = go->AddComponent<Box_SpecialPack_IAP>();
        box->_packNum = i;
        box->_lock = lock;
        box->_owned = owned;
        box->_content = AddPanel(go, "Content", {0, 60}, {160, 400});
        engine::Handle<Box_SpecialPack_IAP> self(box);
        // The claim and buy buttons are placed on the same spot, as is the Owned mark, so the box
        // has to show one of them at a time.
        box->_btnReward = AddButton(go, "Btn_Reward", {0, -220}, "Button_Reward", [self] {
                            if (Box_SpecialPack_IAP* b = self.Get()) b->OnReward();
                          })->gameObject();
        box->_btnBuy = AddButton(go, "Btn_Purchase", {0, -220}, "", [self] {
                         if (Box_SpecialPack_IAP* b = self.Get()) b->OnPurchase();
                       })->gameObject();
        paid.push_back(box);
      } else {
        auto* box = go->AddComponent<Box_SpecialPack_Free>();
        box->_packNum = i;
        box->_lock = lock;
        box->_owned = owned;
        box->_icon = AddPanel(go, "Img_Icon", {0, 80}, {150, 150})->AddComponent<engine::ui::Image>();
        box->_valueTMP = AddLabel(go, "Txt_Value", {0, -40}, {160, 60});
        engine::Handle<Box_SpecialPack_Free> self(box);
        box->_btn_Free = AddButton(go, "Btn_Free", {0, -220}, "Button_Free", [self] {
                           if (Box_SpecialPack_Free* b = self.Get()) b->OnReward();
                         })->gameObject();
        free.push_back(box);
      }
      // The lock was created before the icon, content and buttons; moving it to the end of the
      // siblings draws it over them.
      lock->SetAsLastSibling();
    }
    auto* panel = panelObj->AddComponent<Panel_IAPSpecialPack>();
    panel->_packScroll = strip;
    panel->_freePackList = free;
    panel->_iapPackList = paid;
    // The links back can only be set here, as the panel is added after its boxes. Panel and boxes
    // live under the same root, so raw pointers are enough.
    for (auto* b : free) b->_panel = panel;
    for (auto* b : paid) b->_panel = panel;
    popup->_panel = panel;
    AddButton(layout.container, "Btn_Close", {480, 560}, "Close", OnPopup(layout.root.get(), &Popup_IAPSpecialPack::OnHide));
    return std::move(layout.root);
  });
}
