#pragma once
// The notice board ("GameNotice"): the tabs Event (the running event banners), Notice (the
// server's text notices) and Community (two links out of the game). Opening it marks the day's
// notice seen (DailyNotice); from player level 3 it opens on the Event tab while some banner runs,
// otherwise on Notice without the Event tab. Closing it goes on with the return to the game.
#include <map>
#include <string>
#include <string_view>

#include "core/popups/PopupLayout.h"

class InformationCategory;
class Panel_GameNotice;
class AutoHorizontalBannerScroll;

class Popup_GameNotice : public SystemPopup {
 public:
  static constexpr int32_t kEventTabLevel = 3;
  // The community pages: 0 the chat community's invitation, 1 the photo-sharing page.
  static constexpr const char* kCommunityLinks[2] = {"https://chat.cattown.invalid/invite",
                                                     "https://photos.cattown.invalid/cattown"};

  Popup_GameNotice() : SystemPopup("GameNotice") {}

  std::map<std::string, InformationCategory*, std::less<>> _categoryDic;
  InformationCategory* _seletedCategory = nullptr;
  engine::GameObject* _panelEvent = nullptr;
  Panel_GameNotice* _panelNotice = nullptr;
  engine::GameObject* _panelCommunity = nullptr;
  // Its first child holds the banner cells.
  engine::GameObject* _panelEventBanner = nullptr;
  AutoHorizontalBannerScroll* _bannerScroll = nullptr;

  void OnEnable() override;

  void SelectCategory(std::string_view key);
  // Turns the event pager to the banner of that event.
  void SetEventPage(const std::string& name);
  void OnLink(int type);
  void OnHide() override;

  const std::string& SelectedKey() const { return _selectedKey; }

  static void Register();

 protected:
  void OnHideEffects() override;

 private:
  std::string _selectedKey;
};
