#pragma once
// The badge rules placed on the shop button and the shop and merge screens, one NoticeIcon member
// each. The player row is DataManager::PlayerData; without one no badge shows.
#include "core/hud/badges/NoticeIcon.h"

// Some shop advert counter (diamond, coin, furniture coin) is below 3.
class CurrencyNotice : public NoticeIcon {
 public:
  bool ShouldEnableNotice() const override;
};

// The first costume-shop slot offers its advert (an empty slot list shows nothing).
class CustomizeNotice : public NoticeIcon {
 public:
  bool ShouldEnableNotice() const override;
};

// The player row's IsSpecialPackageNotification.
class FurnitureSetNotice : public NoticeIcon {
 public:
  bool ShouldEnableNotice() const override;
};

// Some merge item has been found and not yet rewarded.
class MergeItemInfoNotice : public NoticeIcon {
 public:
  bool ShouldEnableNotice() const override;
};

// The roulette is enabled and has draws left.
class RoulletNotice : public NoticeIcon {
 public:
  bool ShouldEnableNotice() const override;
};

// The special sale 1002 is sold out (BuyLimit 0); a missing record shows nothing.
class SpecialSaleNotice : public NoticeIcon {
 public:
  static constexpr int32_t kSaleIndex = 1002;
  static bool Holds();
  bool ShouldEnableNotice() const override { return Holds(); }
};

// The shop button's badge: the advert counters at 2 or less, the costume advert, the package
// notice, the roulette or the special sale, tested in that order.
class ShopUIButtonNotice : public NoticeIcon {
 public:
  bool ShouldEnableNotice() const override;
};
