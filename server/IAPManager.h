#pragma once
// Store purchases and owned packages; the wallet step fills it in.

class IAPManager {
 public:
  // The advert-removal package is owned.
  bool _removeAD = false;
};
