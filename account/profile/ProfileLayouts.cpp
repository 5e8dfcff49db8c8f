/*
 * Builds the profile popup, its two pages, the mission box, the language chooser and the demo
 * notice as object trees, and registers the builders under the names they are looked up by. A Make
 * function creates a root, adds the component that drives it, then lays out the children and
 * stores handles to them in that component's fields, so the component need not search for its
 * parts. Clicks run the other way: the callback holds a handle to the root and looks the component
 * up when it fires. RegisterProfileTypes is the one entry point and has to run before any of these
 * names is requested.
 */
#include "account/profile/ProfileLayouts.h"

#include <string>

#include "core/popups/PopupLayout.h"
#include "account/profile/Box_ProfileMission.h"
#include "account/profile/OptionSelect.h"
#include "account/profile/Popup_OptionLanguage.h"
#include "account/profile/Popup_Profile.h"
#include "account/profile/ProfileCategory.h"
#include "account/profile/Profile_Main.h"
#include "account/profile/Profile_Option.h"
#include "account/profile/images/ProfileImageLayouts.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "world/characters/SpineController.h"
#include "engine/animation/SkeletonRenderer.h"

namespace {

using namespace popup_layout;

// Kept without the "Prefabs/" prefix: the page hands this path to Instantiate as it stands, while
// the registration at the end of the file puts the prefix in front.
constexpr const char* kBoxTemplate = "UI/Profile/Box_ProfileMission";
// The lock levels of the page's five mission boxes (a level has three missions today).
constexpr int kBoxLevels[] = {1, 1, 1, 10, 20};

// Deduces the handle's type from the pointer, so the field assignments below need not spell it
// out.
template <class T>
engine::Handle<T> H(T* p) {
  return engine::Handle<T>(p);
}
engine::Handle<engine::GameObject> H(engine::GameObject* go) { return engine::Handle<engine::GameObject>(go); }

// Runs an operation of the component T found on the object, if both still exist.
template <class T>
std::function<void()> On(engine::GameObject* go, void (T::*method)()) {
  // The callback captures a handle instead of the raw pointer, because the pointer could not tell
  // that the object has since been destroyed. The component is looked up at each click for the
  // same reason.
  engine::Handle<engine::GameObject> owner(go);
  return [owner, method] {
    if (!owner) return;
    if (T* c = owner->GetComponent<T>()) (c->*method)();
  };
}

// Builds one mission box with two alternative panels, Lock and Unlock, of the same size on the
// same spot. Both leave here inactive, as do the complete button, the clear mark and the stamp, so
// a new box shows neither state until one is activated.
std::unique_ptr<engine::GameObject> MakeMissionBox() {
  auto root = engine::GameObject::CreateDetached("Box_ProfileMission");
  root->SetLayer(engine::ui::kUILayer);
  root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {700, 120};
  root->AddComponent<engine::ui::Image>()->sprite = "Profile_MissionBox";
  auto* box = root->AddComponent<Box_ProfileMission>();
  // Stays valid after the return: moving the unique_ptr passes on ownership without relocating the
  // object, so handles and callbacks made from this pointer keep their target.
  engine::GameObject* go = root.get();
  engine::GameObject* lock = AddPanel(go, "Lock", {0, 0}, {700, 120});
  AddImage(lock, "Icon_Lock", {-280, 0}, {60, 60}, "Icon_Lock");
  box->_lockPanel = H(lock);
  box->_lockLvTMP = H(AddLabel(lock, "Txt_Lv", {0, 0}, {400, 60}));
  engine::GameObject* unlock = AddPanel(go, "Unlock", {0, 0}, {700, 120});
  box->_unlockPanel = H(unlock);
  box->_nameTMP = H(AddLabel(unlock, "Txt_Name", {-120, 20}, {420, 50}));
  box->_progressCountTMP = H(AddLabel(unlock, "Txt_Progress", {-120, -30}, {420, 40}));
  // The button, the clear mark, the stamp and the effect share the spot at x = 230, as they stand
  // for successive states of the same mission.
  engine::ui::Button* complete = AddButton(unlock, "Btn_Complete", {230, 0}, "Profile_Complete", On(go, &Box_ProfileMission::OnComplete));
  complete->gameObject()->SetActive(false);
  box->_btnComplete = H(complete->gameObject());
  engine::ui::Image* clear = AddImage(unlock, "ClearMark", {230, 0}, {120, 100}, "Profile_ClearMark");
  clear->gameObject()->SetActive(false);
  box->_clearMark = H(clear->gameObject());
  // The stamp and the effect hang on the root and not on the unlock panel, so their own active
  // flags are what switches them.
  engine::ui::Image* stamp = AddImage(go, "Stamp", {230, 0}, {140, 120}, "Profile_Stamp");
  stamp->gameObject()->SetActive(false);
  box->_clearStamp = H(stamp->gameObject());
  engine::GameObject* effect = AddPanel(go, "ClearEffect", {230, 0}, {10, 10});
  box->_clearEffect = H(effect->AddComponent<engine::ParticleSystem>());
  lock->SetActive(false);
  unlock->SetActive(false);
  return root;
}

// Assembles the profile page: portrait, name block, level icon, the panel with the missions for
// the next level, and the panel for the highest level. Texts stay empty here; Profile_Main::Init
// fills them from the player record.
std::unique_ptr<engine::GameObject> MakeProfilePage() {
  auto root = engine::GameObject::CreateDetached("Profile_Main");
  root->SetLayer(engine::ui::kUILayer);
  root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {900, 1200};
  auto* page = root->AddComponent<Profile_Main>();
  engine::GameObject* go = root.get();
  page->_boxPrefab = kBoxTemplate;

  engine::ui::Button* portrait = AddButton(go, "Btn_Portrait", {-300, 450}, "Profile_ChangeImage", On(go, &Profile_Main::OpenPorifleImage));
  engine::GameObject* p = portrait->gameObject();
  p->GetComponent<engine::ui::RectTransform>()->sizeDelta = {200, 200};
  // Depends on AddButton naming its label child "Txt_Label", as AddSwitch below does too. The
  // label moves down so that it does not lie across the portrait.
  p->Find("Txt_Label")->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0, -120};
  engine::GameObject* spine = AddPanel(p, "Portrait_Spine", {0, 0}, {160, 160});
  spine->AddComponent<engine::SkeletonGraphic>();
  // The spine and the flat image are two ways to show the same portrait, at the same place and
  // size. Both start inactive, and ChangeProfileImage passes both, with the frame, to the portrait
  // code.
  page->_spineProfile = H(spine->AddComponent<SpineController>());
  spine->SetActive(false);
  page->_imageProfile = H(AddImage(p, "Portrait_Image", {0, 0}, {160, 160}, ""));
  page->_imageProfile->gameObject()->SetActive(false);
  page->_imageProfileFrame = H(AddImage(p, "Frame", {0, 0}, {190, 190}, ""));
  engine::ui::Image* notice = AddImage(p, "Notice", {80, 80}, {30, 30}, "Notice_Dot");
  notice->gameObject()->SetActive(false);
  page->_profileNotice = H(notice->gameObject());

  page->_playerNameTMP = H(AddLabel(go, "Txt_Name", {100, 520}, {500, 60}));
  page->_playerIDTMP = H(AddLabel(go, "Txt_ID", {100, 450}, {500, 50}));
  page->_playerDateTMP = H(AddLabel(go, "Txt_Date", {100, 390}, {500, 50}));
  engine::ui::Image* icon = AddImage(go, "LvIcon", {350, 450}, {120, 120}, "Profile_LvIcon");
  page->_lvIcon = H(icon->gameObject());
  page->_playerLvTMP = H(AddLabel(icon->gameObject(), "Txt_Level", {0, 0}, {100, 60}));
  engine::ui::Image* heart = AddImage(icon->gameObject(), "HeartEffect", {0, 0}, {160, 160}, "Profile_Heart");
  heart->gameObject()->SetActive(false);
  page->_burstingHeartEffect = H(heart->gameObject());
  AddButton(go, "Btn_EditName", {100, 300}, "Profile_EditName", On(go, &Profile_Main::OpenEditName));
  engine::ui::Button* attendance = AddButton(go, "Btn_Attendance", {350, 300}, "Profile_Attendance", On(go, &Profile_Main::OnAttendance));
  page->_btnAttendance = H(attendance->gameObject());

  engine::GameObject* require = AddPanel(go, "RequirePanel", {0, -150}, {900, 800});
  page->_requirePanel = H(require);
  AddCodeLabel(require, "Txt_Title", {0, 360}, {700, 60}, "Profile_LevelUpMissions");
  page->_requireProgressTMP = H(AddLabel(require, "Txt_Progress", {300, 300}, {200, 50}));
  // Both fills cover the same rectangle. UpdateMissionProgress sets their fillAmount: this one
  // from GetCompleteableFill, the next from the share of completed missions.
  page->_completeableBar = H(AddImage(require, "Img_Completeable", {-50, 300}, {500, 30}, "Fill_Progress"));
  page->_completeBar = H(AddImage(require, "Img_Complete", {-50, 300}, {500, 30}, "Fill_Complete"));
  engine::GameObject* segments = AddPanel(require, "Segments", {-50, 300}, {500, 30});
  // The marks stand at x = -150, -50, 50 and 150 and so cut the 500 wide bar into five parts of
  // 100. They start hidden, and the page shows one fewer than there are missions.
  for (int i = 0; i < 4; ++i) {
    engine::ui::Image* mark = AddImage(segments, "Segment_0" + std::to_string(i + 1), {-150.0f + 100.0f * i, 0}, {4, 30}, "Progress_Segment");
    mark->gameObject()->SetActive(false);
    page->_segmentLists.push_back(H(mark->gameObject()));
  }
  engine::GameObject* boxes = AddPanel(require, "Boxes", {0, -20}, {720, 640});
  page->_requireBoxPanel = H(boxes);
  // Boxes are 120 high and 130 apart, which leaves a gap of 10: y runs through 240, 110, -20, -150
  // and -280.
  float y = 240;
  int n = 0;
  for (int level : kBoxLevels) {
    std::unique_ptr<engine::GameObject> made = MakeMissionBox();
    made->SetName("Box_Mission_" + std::to_string(++n));
    made->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0, y};
    // Name, position and lock level are set while the box is still detached. Attach then takes
    // ownership and leaves `made` empty, so the code after it must use the pointer Attach returns.
    made->GetComponent<Box_ProfileMission>()->_requireLv = level;
    engine::GameObject* box = engine::GameObject::Attach(std::move(made), boxes);
    // The order of this list matters: UpdateMissionProgress gives mission i to box i, and
    // GetTutorialBoxTransform returns the first box.
    page->_missionLists.push_back(H(box->GetComponent<Box_ProfileMission>()));
    y -= 130;
  }
  engine::ui::Button* levelUp = AddButton(require, "Btn_LevelUp", {0, -380}, "Profile_LevelUp", On(go, &Profile_Main::OnLevelUp));
  // Index 0 is the sprite for "not yet", index 1 the one for "ready"; UpdateMissionProgress picks
  // between them through _isLevelUpable. The page keeps the button's Image, not the button,
  // because the sprite is what changes.
  page->_btnSprites = {"Profile_LevelUp_Off", "Profile_LevelUp_On"};
  page->_btnLevelUp = H(levelUp->gameObject()->GetComponent<engine::ui::Image>());
  page->_btnLevelUp->sprite = page->_btnSprites[0];

  // Takes the same place and size as RequirePanel. The two exclude each other, and
  // Profile_Main::Init shows exactly one of them.
  engine::GameObject* max = AddPanel(go, "MaxLevelPanel", {0, -150}, {900, 800});
  AddCodeLabel(max, "Txt_MaxLevel", {0, 0}, {700, 80}, "Profile_MaxLevel");
  max->SetActive(false);
  page->_maxLevelPanel = H(max);
  return root;
}

// Makes an on/off switch out of a button: the button's own image carries the state sprite, a
// second label the state text, and the button's label moves to the left to name the setting. The
// caller's onClick has to change the setting and redraw the switch; a click alone does not flip
// it.
OptionSelect* AddSwitch(engine::GameObject* parent, std::string name, engine::Vector2 at, std::string labelCode,
                        std::function<void()> onClick) {
  engine::ui::Button* button = AddButton(parent, std::move(name), at, std::move(labelCode), std::move(onClick));
  engine::GameObject* go = button->gameObject();
  go->Find("Txt_Label")->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {-250, 0};
  auto* option = go->AddComponent<OptionSelect>();
  option->_img = H(go->GetComponent<engine::ui::Image>());
  option->_btnSprites = {"Option_Off", "Option_On"};
  option->_txt = H(AddLabel(go, "Txt_State", {40, 0}, {100, 50}));
  // Comes after the image, the sprites and the text are assigned, so the switch starts in its off
  // state with all its parts in place.
  option->Deselected();
  return option;
}

// Lays out the settings in the left column and the links and actions in the right one. The
// controls carry no real values yet; Profile_Option::Init loads them.
std::unique_ptr<engine::GameObject> MakeOptionPage() {
  auto root = engine::GameObject::CreateDetached("Profile_Option");
  root->SetLayer(engine::ui::kUILayer);
  root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {900, 1200};
  auto* page = root->AddComponent<Profile_Option>();
  engine::GameObject* go = root.get();
  engine::GameObject* left = AddPanel(go, "LeftPanel", {-220, 0}, {440, 1200});
  engine::GameObject* right = AddPanel(go, "RightPanel", {220, 0}, {440, 1200});

  // Captures by reference because it is called only while this function runs. The callback inside
  // it lives on with the slider, so that one copies its handle and its method pointer.
  auto slider = [&](const char* name, const char* code, float y, void (Profile_Option::*handler)()) {
    AddCodeLabel(left, std::string("Txt_") + name, {0, y + 40}, {400, 40}, code);
    engine::GameObject* s = AddPanel(left, std::string("Slider_") + name, {0, y}, {380, 40});
    auto* bar = s->AddComponent<engine::ui::Slider>();
    engine::Handle<engine::GameObject> owner(go);
    // The new value passed by the slider is dropped: the volume handlers take no argument and read
    // the slider through the page's own handle.
    bar->onValueChanged.Add(bar, [owner, handler](float) {
      if (!owner) return;
      if (auto* o = owner->GetComponent<Profile_Option>()) (o->*handler)();
    });
    return bar;
  };
  page->_bgmSlider = H(slider("BGM", "Option_BGM", 500, &Profile_Option::ChangeVolume_BGM));
  page->_sfxSlider = H(slider("SFX", "Option_SFX", 380, &Profile_Option::ChangeVolume_SFX));
  page->_notification = H(AddSwitch(left, "Btn_Notification", {100, 260}, "Option_Notification", On(go, &Profile_Option::ChangeNotification)));
  page->_nightNotification = H(AddSwitch(left, "Btn_NightNotification", {100, 160}, "Option_NightNotification", On(go, &Profile_Option::ChangeNightNotification)));
  page->_viberation = H(AddSwitch(left, "Btn_Viberation", {100, 60}, "Option_Viberation", On(go, &Profile_Option::ChangeViberate)));
  page->_uiAutohide = H(AddSwitch(left, "Btn_UIAutohide", {100, -40}, "Option_UIAutohide", On(go, &Profile_Option::ChangeUIAutohide)));
  engine::Handle<engine::GameObject> owner(go);
  // On accepts only methods without arguments, so this makes a click callback with the rate bound
  // in: frames(30) returns a callback that calls ChangeFramerate(30).
  auto frames = [owner](int fps) {
    return [owner, fps] {
      if (!owner) return;
      if (auto* o = owner->GetComponent<Profile_Option>()) o->ChangeFramerate(fps);
    };
  };
  AddCodeLabel(left, "Txt_Framerate", {0, -140}, {400, 40}, "Option_Framerate");
  // The order is fixed: Profile_Option treats entry 0 as the switch for 30 and entry 1 as the one
  // for 60.
  page->_framerate.push_back(H(AddSwitch(left, "Btn_Framerate_30", {-60, -200}, "Option_30", frames(30))));
  page->_framerate.push_back(H(AddSwitch(left, "Btn_Framerate_60", {160, -200}, "Option_60", frames(60))));
  AddButton(left, "Btn_Language", {0, -320}, "Option_Language", On(go, &Profile_Option::OpenSelectLanguage));
  page->_languageTMP = H(AddLabel(left, "Txt_Language", {0, -400}, {400, 50}));
  page->_versionTMP = H(AddLabel(left, "Txt_Version", {0, -540}, {400, 40}));

  struct Entry {
    const char* name;
    const char* code;
    void (Profile_Option::*handler)();
  };
  // One row per button, from top to bottom. The first sits at y = 520 and each next one 110 lower,
  // so the tenth ends up at 520 - 9 * 110 = -470.
  const Entry entries[] = {
      {"Btn_Save", "Option_Save", &Profile_Option::OnSave},
      {"Btn_GameNotice", "Option_GameNotice", &Profile_Option::OnGameNotice},
      {"Btn_Contact", "Option_Contact", &Profile_Option::OnContactUs},
      {"Btn_Service", "Option_Service", &Profile_Option::GoService},
      {"Btn_Privacy", "Option_Privacy", &Profile_Option::GoPrivacyPolicy},
      {"Btn_Discord", "Option_Discord", &Profile_Option::OnDiscord},
      {"Btn_Coupon", "Option_Coupon", &Profile_Option::OnOxtelReward},
      {"Btn_Webshop", "Option_Webshop", &Profile_Option::OnWebshop},
      {"Btn_GoogleLogin", "Option_GoogleLogin", &Profile_Option::GoogleLogin},
      {"Btn_DeleteAccount", "Option_DeleteAccount", &Profile_Option::AccountDelete},
  };
  float y = 520;
  for (const Entry& e : entries) {
    engine::ui::Button* b = AddButton(right, e.name, {0, y}, e.code, On(go, e.handler));
    // These two buttons need a handle because Profile_Option::Init shows or hides them. The
    // string_view makes this a comparison of characters; two const char* would be compared by
    // address.
    if (std::string_view(e.name) == "Btn_Coupon") page->_btnCoupon = H(b->gameObject());
    if (std::string_view(e.name) == "Btn_Webshop") page->_btnWebshop = H(b->gameObject());
    y -= 110;
  }
  return root;
}

// Builds the frame with its four tabs and an empty PanelView. No page is made here: the pages are
// templates of their own, registered at the end of the file.
std::unique_ptr<engine::GameObject> MakeProfilePopup() {
  PopupLayout layout = MakePopup("Profile", {1000, 1500});
  engine::GameObject* root = layout.root.get();
  auto* popup = root->AddComponent<Popup_Profile>();
  // Read once, while the popup is built, so a later change of the flag does not affect tabs that
  // already exist. Without a Managers instance the developer tabs stay hidden.
  const bool dev = Managers::Instance() && Managers::Instance()->IsDevServer;
  const char* tabs[] = {"Tab_Profile", "Tab_Option", "Tab_Cheat", "Tab_Server"};
  const char* codes[] = {"Profile_Tab_Profile", "Profile_Tab_Option", "Profile_Tab_Cheat", "Profile_Tab_Server"};
  engine::Handle<engine::GameObject> owner(root);
  // The tabs stand at x = -330, -110, 110 and 330. The index is captured by value and decides what
  // a click does: 0 and 1 are passed on as panel numbers, 2 and 3 run the developer actions.
  for (int i = 0; i < 4; ++i) {
    engine::ui::Button* tab = AddButton(layout.container, tabs[i], {-330.0f + 220.0f * i, 680}, codes[i], [owner, i] {
      if (!owner) return;
      auto* p = owner->GetComponent<Popup_Profile>();
      if (!p) return;
      if (i == 2)
        p->PerformCheat();
      else if (i == 3)
        p->PerformServer();
      else
        p->OnSelectPanel(i);
    });
    engine::GameObject* go = tab->gameObject();
    // Only the page tabs become categories, so a position in _profileCategories equals the number
    // passed to OnSelectPanel.
    if (i < 2) {
      auto* category = go->AddComponent<ProfileCategory>();
      category->_buttonImage = H(go->GetComponent<engine::ui::Image>());
      category->_on = "Category_On";
      category->_off = "Category_Off";
      category->Deseleted();
      popup->_profileCategories.push_back(H(category));
    } else {
      // The developer tabs are laid out only on the development server.
      go->SetActive(dev);
    }
  }
  popup->_panelView = H(AddPanel(layout.container, "PanelView", {0, -60}, {900, 1300}));
  engine::ui::Button* close = AddButton(layout.container, "Btn_Close", {440, 700}, "Close", OnPopup(root, &Popup_Profile::OnHide));
  close->gameObject()->GetComponent<engine::ui::RectTransform>()->sizeDelta = {100, 80};
  popup->_hideBtn = H(close->gameObject());
  // root is a member of a local object and not a local variable itself, so it is not moved
  // implicitly; without std::move this would try to copy a unique_ptr and not compile.
  return std::move(layout.root);
}

// Builds the language chooser with one button per entry of Popup_OptionLanguage::kButtons. The
// title panel and the language buttons start hidden; the buttons are children of the container,
// not of the panel, and so have to be shown separately.
std::unique_ptr<engine::GameObject> MakeLanguagePopup() {
  PopupLayout layout = MakePopup("OptionLanguage", {800, 1100});
  engine::GameObject* root = layout.root.get();
  auto* popup = root->AddComponent<Popup_OptionLanguage>();
  engine::GameObject* panel = AddPanel(layout.container, "Panel", {0, 0}, {760, 1000});
  AddCodeLabel(panel, "Txt_Title", {0, 440}, {600, 60}, "Option_Language");
  panel->SetActive(false);
  popup->_panel = H(panel);
  engine::Handle<engine::GameObject> owner(root);
  int i = 0;
  for (const char* name : Popup_OptionLanguage::kButtons) {
    // This one string serves as the object's name, as the end of the label code and as the
    // argument of SelecctLanguage. The callback keeps its own copy.
    const std::string language = name;
    // Fills two columns row by row; i / 2 is an integer division and gives the row. Entry 3, for
    // example, goes to the right column at x = 180 and y = 300 - 130 * 1 = 170.
    engine::ui::Button* b = AddButton(layout.container, language, {i % 2 == 0 ? -180.0f : 180.0f, 300.0f - 130.0f * (i / 2)},
                                      "Language_" + language, [owner, language] {
                                        if (!owner) return;
                                        if (auto* p = owner->GetComponent<Popup_OptionLanguage>()) p->SelecctLanguage(language);
                                      });
    b->gameObject()->SetActive(false);
    popup->_btns.push_back(H(b->gameObject()));
    ++i;
  }
  AddButton(layout.container, "Btn_Close", {0, -480}, "Close", OnPopup(root, &Popup_OptionLanguage::OnHide));
  return std::move(layout.root);
}

// The fair demo's notice ("Demoplay"): a text and a close button, no behaviour of its own.
class Popup_Demoplay : public SystemPopup {
 public:
  Popup_Demoplay() : SystemPopup("Demoplay") {}
  using PopupBase::OnHide;
};

std::unique_ptr<engine::GameObject> MakeDemoPopup() {
  PopupLayout layout = MakePopup("Demoplay", {800, 600});
  engine::GameObject* root = layout.root.get();
  root->AddComponent<Popup_Demoplay>();
  AddCodeLabel(layout.container, "Txt_Content", {0, 80}, {700, 200}, "Demoplay_Content");
  AddButton(layout.container, "Btn_Close", {0, -200}, "Close", OnPopup(root, &Popup_Demoplay::OnHide));
  return std::move(layout.root);
}

}  // namespace

// Makes the profile's types, popups and templates known by name. Popup factories are registered
// with the prefix "Popup_", while ShowPopup and HidePopup are called with the short name, such as
// "OptionLanguage".
void RegisterProfileTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_Profile>("Popup_Profile");
  ComponentRegistry::Register<Profile_Main>("Profile_Main");
  ComponentRegistry::Register<Box_ProfileMission>("Box_ProfileMission");
  ComponentRegistry::Register<ProfileCategory>("ProfileCategory");
  ComponentRegistry::Register<Profile_Option>("Profile_Option");
  ComponentRegistry::Register<OptionSelect>("OptionSelect");
  ComponentRegistry::Register<Popup_OptionLanguage>("Popup_OptionLanguage");
  // The string is the key of the operation and is independent of the method's name, so renaming a
  // method does not require a new key.
  ComponentRegistry::RegisterOperation<Profile_Main>("UpdateMissionProgress", &Profile_Main::UpdateMissionProgress);
  ComponentRegistry::RegisterOperation<Profile_Main>("CheckLevelupable", &Profile_Main::CheckLevelupable);
  ComponentRegistry::RegisterOperation<Profile_Main>("CheckNoticeProfileImage", &Profile_Main::CheckNoticeProfileImage);
  ComponentRegistry::RegisterOperation<Profile_Main>("ChangeProfileImage", &Profile_Main::ChangeProfileImage);
  PopupFacility::RegisterFactory("Popup_Profile", MakeProfilePopup);
  PopupFacility::RegisterFactory("Popup_OptionLanguage", MakeLanguagePopup);
  ComponentRegistry::Register<Popup_Demoplay>("Popup_Demoplay");
  PopupFacility::RegisterFactory("Popup_Demoplay", MakeDemoPopup);
  engine::Engine::Get().templates.Register("Prefabs/UI/Profile/00_Profile", MakeProfilePage);
  engine::Engine::Get().templates.Register("Prefabs/UI/Profile/01_Option", MakeOptionPage);
  // Yields the key "Prefabs/UI/Profile/Box_ProfileMission". It is the same builder MakeProfilePage
  // calls directly, so boxes that CreateBox adds later look like the first five.
  engine::Engine::Get().templates.Register(std::string("Prefabs/") + kBoxTemplate, MakeMissionBox);
  RegisterProfileImageTypes();
}
