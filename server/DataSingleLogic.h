#pragma once
// The game server's store of single text values per account. The boot road's device check reads
// which device last played the account: when another device (or none) is recorded, this device's
// record dumps are deleted so the server's copies load, and this device is recorded.
#include <string>
#include <vector>

#include "server/ServerRecords.h"
#include "server/http/Request.h"

class Response;

class DataSingleLogic {
 public:
  static std::string _prevDeviceUID;
  static std::string _currentDeviceUID;

  // "data/single/set" with "key" and "value".
  static void DataSingleSet(const std::string& key, const std::string& value);
  // The device check: "data/single/get/all".
  static void SingleGet_DeviceUID();
  static void SuccessSingleGet_DeviceUID(const Response& res);
  // "data/single/get" with the given form pairs.
  static void SingleGet(const HttpParams& param);
  // "data/single/set/bulk" with the list as a JSON array of {"key", "value"}.
  static void SingleMultiSave(const std::vector<SingleData>& singleDataList);
  // "data/single/get/all", logged only.
  static void SingleSetAll();
};
