/*
 * Builds the developer popups and panels as object trees in code and hands the builder functions
 * to the popup and template registries. RegisterDevtoolsTypes is the entry point: it registers
 * component types and named operations first, then the builders, which are passed as functions and
 * not run there. Inside a builder, Grid places the buttons and Call turns a component method into
 * a click handler that looks up its target at click time. The builders do not check the server
 * themselves; the cheat panel's popup handlers and the Popup_Cheat operations do.
 */
#include "devtools/DevtoolsTypes.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "devtools/CreateEditor.h"
#include "devtools/DevServer.h"
#include "devtools/FrameCheck.h"
#include "devtools/Popup_Cheat.h"
#include "devtools/Popup_PlayX4.h"
#include "devtools/Popup_ServerTest.h"
#include "devtools/TestControl.h"
#include "devtools/TestScene.h"
#include "devtools/UI_Cheat.h"
#include "devtools/scripts/TestScripts.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

using namespace popup_layout;

// A developer button: its label shows the operation's own name, its parts as words ("FPS 60");
// these panels are not translated.
engine::ui::Button* AddToolButton(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                                  std::function<void()> onClick) {
  // The object is named from the raw name, so "FPS_60" gives Btn_FPS_60, while the label shows a
  // space instead of the underscore.
  engine::GameObject* go = AddPanel(parent, "Btn_" + name, at, {280, 70});
  go->AddComponent<engine::ui::Image>()->sprite = "Btn_Base";
  auto* button = go->AddComponent<engine::ui::Button>();
  // The callback is moved into the button, so onClick must not be used after this line.
  button->onClick.Add(button, std::move(onClick));
  std::string words = name;
  std::replace(words.begin(), words.end(), '_', ' ');
  AddLabel(go, "Txt_Label", {0, 0}, {270, 60})->SetText(words);
  return button;
}

// Lays the buttons out in columns of three, from the top.
class Grid {
 public:
  // top is the y of the first row and rowStep the drop to the next one. The parent is kept as a
  // raw pointer, so a grid must not outlive it; the builders use it as a local only.
  Grid(engine::GameObject* parent, float top, float rowStep = 80.0f) : parent_(parent), top_(top), rowStep_(rowStep) {}
  void Add(const std::string& name, std::function<void()> onClick) {
    // x cycles through -300, 0 and 300, and the integer division gives the row. With top 560 and
    // step 75, the fifth button (n_ = 4) lands at x 0 and y 485.
    const float x = -300.0f + 300.0f * static_cast<float>(n_ % 3);
    const float y = top_ - rowStep_ * static_cast<float>(n_ / 3);
    AddToolButton(parent_, name, {x, y}, std::move(onClick));
    ++n_;
  }

 private:
  engine::GameObject* parent_;
  float top_;
  float rowStep_;
  // Buttons added so far, which is also the cell index of the next one, counted row by row.
  int n_ = 0;
};

// Binds a method without arguments to a click. The handler keeps a handle to the object, not a
// pointer to the component, and finds the component again on each click. If the handle no longer
// resolves, or the object has no such component, the click does nothing.
template <class T>
std::function<void()> Call(engine::GameObject* go, void (T::*method)()) {
  engine::Handle<engine::GameObject> owner(go);
  return [owner, method] {
    if (!owner) return;
    if (T* c = owner->GetComponent<T>()) (c->*method)();
  };
}

// The same binding with one argument, captured by value, so each click passes the same one.
// std::decay_t keeps the third parameter out of type deduction: A comes from the method alone. A
// method taking const std::string& therefore gets a stored std::string, not a reference to a
// temporary that is gone by the time of the click.
template <class T, class A>
std::function<void()> Call(engine::GameObject* go, void (T::*method)(A), std::decay_t<A> value) {
  engine::Handle<engine::GameObject> owner(go);
  return [owner, method, value] {
    if (!owner) return;
    if (T* c = owner->GetComponent<T>()) (c->*method)(value);
  };
}

// Builds the cheat popup from top to bottom: the code label, the bus-time field beside the frame
// counter, the button grid and the Close button. Popup_Cheat sits on the root, because that is the
// object the handlers search for it.
std::unique_ptr<engine::GameObject> MakeCheatPopup() {
  PopupLayout layout = MakePopup("Cheat", {1000, 1600});
  // Moving layout.root at the end hands over ownership, not the object itself, so this pointer and
  // the handles made from it still refer to the same root.
  engine::GameObject* root = layout.root.get();
  auto* popup = root->AddComponent<Popup_Cheat>();
  popup->_chCodeTMP = engine::Handle<engine::ui::Text>(AddLabel(layout.container, "Txt_Code", {0, 740}, {900, 50}));
  engine::GameObject* field = AddPanel(layout.container, "Input_BusTime", {-300, 660}, {280, 70});
  field->AddComponent<engine::ui::Image>()->sprite = "InputField";
  popup->_bustimeTMP = engine::Handle<engine::ui::InputField>(field->AddComponent<engine::ui::InputField>());
  engine::GameObject* counter = AddPanel(layout.container, "FrameCheck", {300, 660}, {280, 70});
  // FrameCheck::Awake takes the Text from its own object, so the Text has to be added before
  // FrameCheck. The counter is display only and does not take part in raycasts.
  counter->AddComponent<engine::ui::Text>()->raycastTarget = false;
  counter->AddComponent<FrameCheck>();
  // The 49 buttons fill 17 rows, and the last row sits at 560 - 16 * 75 = -640, clear of the Close
  // button at -740. With the default step of 80 it would reach -720 and overlap Close. Since a
  // button is 70 high, a step of 75 leaves a gap of 5.
  Grid grid(layout.container, 560, 75);
  using P = Popup_Cheat;
  grid.Add("ChangeBusTime", Call(root, &P::ChangeBusTime));
  grid.Add("ShowMeTheMoney", Call(root, &P::ShowMeTheMoney));
  grid.Add("ResetMoney", Call(root, &P::ResetMoney));
  grid.Add("SetupTestMode", Call(root, &P::SetupTestMode));
  grid.Add("TutorialClear", Call(root, &P::TutorialClear));
  grid.Add("MissionClear", Call(root, &P::MissionClear));
  grid.Add("GetFurniture", Call(root, &P::GetFurniture));
  grid.Add("GetStuff", Call(root, &P::GetStuff));
  grid.Add("IncreasePresentCount", Call(root, &P::IncreasePresentCount));
  grid.Add("GainMaxEXP", Call(root, &P::GainMaxEXP));
  grid.Add("LevelDown", Call(root, &P::_OnLevelDown));
  grid.Add("GainCostume", Call(root, &P::GainCostume));
  grid.Add("HalfGainCostume", Call(root, &P::_HalfGainCostume));
  grid.Add("ResetCustomize", Call(root, &P::_OnResetCustomize));
  grid.Add("CookwareLevel", Call(root, &P::_OnCookwareLevel));
  grid.Add("CookwareAllDeco", Call(root, &P::OnCookwareAllDeco));
  grid.Add("DecoPoint", Call(root, &P::_OnDecoPoint));
  grid.Add("AllCollectFriend", Call(root, &P::_OnAllCollectFriend));
  grid.Add("GetAllCeleb", Call(root, &P::GetAllCeleb));
  grid.Add("GetAllSpecialMerchant", Call(root, &P::GetAllSpecialMerchant));
  grid.Add("ShowAndHideObstacle", Call(root, &P::ShowAndHideObstacle));
  grid.Add("GuideAllClear", Call(root, &P::GuideAllClear));
  grid.Add("GuideInit", Call(root, &P::GuideInit));
  grid.Add("GuideSkip", Call(root, &P::_GuideSkip));
  grid.Add("AchievmentClear", Call(root, &P::AchievmentClear));
  grid.Add("AchievmentComplete", Call(root, &P::OnAchievmentComplete));
  grid.Add("OffAutoAD", Call(root, &P::_OnOffAutoAD));
  grid.Add("ResetOtherPlayer", Call(root, &P::ResetOtherPlayer));
  // Both frame-rate buttons share Set_FPS and differ only in the bound argument. Package_1004,
  // Popup_Mailbox and Error_500 are bound with a fixed value in the same way.
  grid.Add("FPS_30", Call(root, &P::Set_FPS, 30));
  grid.Add("FPS_60", Call(root, &P::Set_FPS, 60));
  grid.Add("Review", Call(root, &P::Review));
  grid.Add("Package_1004", Call(root, &P::_TestPackage, 1004));
  grid.Add("Popup_Mailbox", Call(root, &P::_OnShowPopup, std::string("Mailbox")));
  grid.Add("EventDailyMission", Call(root, &P::_OnEventDailyMissionUpdate));
  grid.Add("EventNotice", Call(root, &P::_OnEventNotice));
  grid.Add("RemodelingFever", Call(root, &P::_OnRemodeling_Fever));
  grid.Add("RemodelingEvent", Call(root, &P::_OnRemodelingEvent));
  grid.Add("UpdateDaily", Call(root, &P::OnUpdateDaily));
  grid.Add("IAPComplete", Call(root, &P::OnShowIAPComplete));
  grid.Add("Error_500", Call(root, &P::_OnError, 500));
  grid.Add("PostProcess", Call(root, &P::Change_PostProcess));
  grid.Add("OxtelReward", Call(root, &P::OnOxtelReward));
  grid.Add("WebShop", Call(root, &P::OnWebShop));
  grid.Add("OtherPlayer", Call(root, &P::OtherPlayer));
  grid.Add("RecomUpdate", Call(root, &P::_RecomUpdate));
  grid.Add("ForcedUpdate", Call(root, &P::_ForcedUpdate));
  grid.Add("GachaLvUp", Call(root, &P::OnGachaLvUp));
  grid.Add("UI_ON_OFF", Call(root, &P::UI_ON_OFF));
  grid.Add("Reboot", Call(root, &P::Reboot));
  AddButton(layout.container, "Btn_Close", {0, -740}, "Close", OnPopup(root, &Popup_Cheat::OnHide));
  // layout.root is a member and not a local variable, so the return needs an explicit std::move; a
  // unique_ptr cannot be copied.
  return std::move(layout.root);
}

// Builds the PlayX4 popup with one text and two buttons mirrored around the centre, at x -160 and
// 160. Its clicks are bound through OnPopup, as the Close button of the cheat popup is.
std::unique_ptr<engine::GameObject> MakePlayX4Popup() {
  PopupLayout layout = MakePopup("PlayX4", {800, 700});
  engine::GameObject* root = layout.root.get();
  root->AddComponent<Popup_PlayX4>();
  AddCodeLabel(layout.container, "Txt_Content", {0, 150}, {700, 200}, "PlayX4_Content");
  AddButton(layout.container, "Btn_Setup", {-160, -220}, "PlayX4_Setup", OnPopup(root, &Popup_PlayX4::SetupPlayX4));
  AddButton(layout.container, "Btn_Continue", {160, -220}, "PlayX4_Continue", OnPopup(root, &Popup_PlayX4::Continue));
  return std::move(layout.root);
}

// Builds the square cheat button as a detached object that the caller owns. UI_Cheat is configured
// here with the popup name "Cheat", the same name the popup is built under, so the two must change
// together.
std::unique_ptr<engine::GameObject> MakeCheatButton() {
  auto root = engine::GameObject::CreateDetached("UI_Cheat");
  root->SetLayer(engine::ui::kUILayer);
  root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {120, 120};
  root->AddComponent<engine::ui::Image>()->sprite = "Btn_Base";
  auto* cheat = root->AddComponent<UI_Cheat>();
  cheat->_isMain = true;
  cheat->_popupName = "Cheat";
  auto* button = root->AddComponent<engine::ui::Button>();
  button->onClick.Add(button, Call(root.get(), &UI_Cheat::OnCheat));
  AddLabel(root.get(), "Txt_Label", {0, 0}, {110, 50})->SetText("Cheat");
  return root;
}

// The profile's cheat tab: the ways to the whole cheat panel, the demo popups and the test scene.
std::unique_ptr<engine::GameObject> MakeCheatPanel() {
  auto root = engine::GameObject::CreateDetached("CheatPanel");
  root->SetLayer(engine::ui::kUILayer);
  root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {900, 1200};
  Grid grid(root.get(), 500);
  // The handlers of this panel capture nothing and reach the managers at click time, so they do
  // not depend on the panel still existing. The popup ones check the server here because no
  // Popup_Cheat operation stands in between.
  grid.Add("Cheat", [] {
    if (devtools::IsDevServer()) Managers::UI().ShowPopup("Cheat", nullptr);
  });
  grid.Add("PlayX4", [] {
    if (devtools::IsDevServer()) Managers::UI().ShowPopup("PlayX4", nullptr);
  });
  grid.Add("Demoplay", [] {
    if (devtools::IsDevServer()) Managers::UI().ShowPopup("Demoplay", nullptr);
  });
  grid.Add("TestScene", [] { devtools::OpenTestScene(); });
  return root;
}

// Builds the server panel: a text field above 16 buttons, which are bound to the Popup_ServerTest
// on the root. With the default step of 80 the last button is in the sixth row, at 440 - 5 * 80 =
// 40.
std::unique_ptr<engine::GameObject> MakeServerPanel() {
  auto root = engine::GameObject::CreateDetached("ServerPanel");
  root->SetLayer(engine::ui::kUILayer);
  root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {900, 1200};
  auto* panel = root->AddComponent<Popup_ServerTest>();
  engine::GameObject* go = root.get();
  engine::GameObject* field = AddPanel(go, "Input_Text", {0, 540}, {600, 70});
  field->AddComponent<engine::ui::Image>()->sprite = "InputField";
  panel->_textField = engine::Handle<engine::ui::InputField>(field->AddComponent<engine::ui::InputField>());
  Grid grid(go, 440);
  using S = Popup_ServerTest;
  grid.Add("Login", Call(go, &S::OnClickLogin));
  grid.Add("EventPage", Call(go, &S::OnEventPage));
  grid.Add("EventApply", Call(go, &S::OnEventApply));
  grid.Add("PlayerInfo", Call(go, &S::OnClickGetPlayerInfo));
  grid.Add("DumpSave", Call(go, &S::OnClickDumpSave));
  grid.Add("DumpList", Call(go, &S::OnClickDumpList));
  grid.Add("DumpLoad", Call(go, &S::OnClickDumpLoad));
  grid.Add("RandomPlayerList", Call(go, &S::OnRandomPlayerList));
  grid.Add("UrgentNotice", Call(go, &S::OnUrgent_Notice));
  grid.Add("PrimaryAd", Call(go, &S::OnShowPrimaryAd));
  grid.Add("FallbackAd", Call(go, &S::OnShowFallbackAd));
  grid.Add("WebView", Call(go, &S::ShowWebView));
  grid.Add("MailList", Call(go, &S::ShowMailList));
  grid.Add("SendMail", Call(go, &S::SendMail));
  grid.Add("AllSave", Call(go, &S::AllSave));
  grid.Add("ReadMail", Call(go, &S::ReadMail));
  return root;
}

}  // namespace

// Only UI_Cheat and TestControl get operations registered by name; the popups and panels built
// above are wired in code through Call and OnPopup. The engine has to exist before this runs,
// because its template registry is filled here.
void RegisterDevtoolsTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<UI_Cheat>("UI_Cheat");
  ComponentRegistry::RegisterOperation<UI_Cheat>("OnCheat", &UI_Cheat::OnCheat);
  ComponentRegistry::Register<CreateEditor>("CreateEditor");
  ComponentRegistry::Register<Popup_Cheat>("Popup_Cheat");
  ComponentRegistry::Register<Popup_PlayX4>("Popup_PlayX4");
  ComponentRegistry::Register<Popup_ServerTest>("Popup_ServerTest");
  ComponentRegistry::Register<TestControl>("TestControl");
  // The strings repeat the method names, but the compiler checks only the pointers. After a method
  // is renamed, its string still holds the old name until it is changed too.
  ComponentRegistry::RegisterOperation<TestControl>("OnClickLogin", &TestControl::OnClickLogin);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickGetPlayerInfo", &TestControl::OnClickGetPlayerInfo);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickChangePlayerName", &TestControl::OnClickChangePlayerName);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickDumpSave", &TestControl::OnClickDumpSave);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickDumpList", &TestControl::OnClickDumpList);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickDumpLoad", &TestControl::OnClickDumpLoad);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickSingleSave", &TestControl::OnClickSingleSave);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickSingGet", &TestControl::OnClickSingGet);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickSingMultiSave", &TestControl::OnClickSingMultiSave);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickSingAll", &TestControl::OnClickSingAll);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickSendMail", &TestControl::OnClickSendMail);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickSendMailCustom", &TestControl::OnClickSendMailCustom);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickMailList", &TestControl::OnClickMailList);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickMailRead", &TestControl::OnClickMailRead);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickLogClient", &TestControl::OnClickLogClient);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickRankingList", &TestControl::OnClickRankingList);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickRankingPut", &TestControl::OnClickRankingPut);
  ComponentRegistry::RegisterOperation<TestControl>("OnClickRankingSelf", &TestControl::OnClickRankingSelf);
  ComponentRegistry::Register<FrameCheck>("FrameCheck");
  // The factory key carries the Popup_ prefix, while MakePopup, ShowPopup and HidePopup are given
  // the bare name, such as "Cheat".
  PopupFacility::RegisterFactory("Popup_Cheat", MakeCheatPopup);
  PopupFacility::RegisterFactory("Popup_PlayX4", MakePlayX4Popup);
  engine::Templates& templates = engine::Engine::Get().templates;
  // The path is joined from the constant that CreateEditor instantiates, so a change to the
  // constant reaches both the template and its user.
  templates.Register(std::string("Prefabs/") + CreateEditor::kCheatButton, MakeCheatButton);
  templates.Register("Prefabs/UI/Profile/02_Cheat", MakeCheatPanel);
  templates.Register("Prefabs/UI/Profile/03_Server", MakeServerPanel);
  RegisterTestScriptTypes();
}
