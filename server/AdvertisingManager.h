#pragma once
// Rewarded adverts; the adverts step fills it in.

class AdvertisingManager {
 public:
  void Init();
  bool IsShow = false;
  bool IsSkipAds = false;
};
