#pragma once
// Rewarded adverts: whether one is showing or skipped; Init prepares nothing.

class AdvertisingManager {
 public:
  void Init();
  bool IsShow = false;
  bool IsSkipAds = false;
};
