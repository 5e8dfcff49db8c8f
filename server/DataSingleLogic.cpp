/*
 * Sends and fetches the account's key and value pairs, and decides from the stored "device_uid"
 * whether this device's dumps may be kept. SingleGet_DeviceUID starts that check; its success
 * handler fills OxtelService::DataSingleList, deletes the dump folder when the recorded device
 * differs or is absent, and calls StartDumpLoad to carry the boot on. A failure there goes to
 * CheckError, while the other calls only log their replies.
 */
#include "server/DataSingleLogic.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "server/OxtelService.h"
#include "server/Setting.h"
#include "server/http/HttpManager.h"

std::string DataSingleLogic::_prevDeviceUID;
std::string DataSingleLogic::_currentDeviceUID;

namespace {

void LogFail(const Response& res) { Log::Info("Fail", res.Json); }

}  // namespace

void DataSingleLogic::DataSingleSet(const std::string& key, const std::string& value) {
  HttpManager::RequestArray(HttpManager::Type::Main, "data/single/set", Response::Type::Json,
                            HttpManager::MakeParam("key", key, "value", value), true, [](const Response& res) {
                              if (res.Success) Log::Info("Success SingleSet", res.Json);
                              else LogFail(res);
                            });
}

void DataSingleLogic::SingleGet_DeviceUID() {
  HttpManager::Request("data/single/get/all", true, [](const Response& res) {
    if (res.Success) {
      SuccessSingleGet_DeviceUID(res);
      return;
    }
    LogFail(res);
    // The record download would never start and the title would show "Loading" for good.
    OxtelService::CheckError(res.StatusCode);
  });
}

void DataSingleLogic::SuccessSingleGet_DeviceUID(const Response& res) {
  Log::Info("Success", res.Json);
  // A payload that cannot be read says nothing about the device: the dumps stay and the boot stops
  // with the error popup, as for a failed request.
  const bool members = res.Json.Root().Size() > 0;
  // An empty object passes as an account with no stored values, but {"a": 1} is refused: it has
  // members and no "data_single" array.
  if (!res.Json || (members && !res.Json["data_single"].IsArray())) {
    Log::Error("[DataSingle] Unreadable Single List", res.Json);
    OxtelService::CheckError(res.StatusCode);
    return;
  }
  // Cleared only once the reply is accepted, so an unreadable one leaves the earlier list in
  // place.
  OxtelService::DataSingleList.clear();
  if (members) {
    engine::json::In list = res.Json["data_single"];
    for (std::size_t i = 0; i < list.Size(); ++i) {
      // Declared inside the loop so that no text carries over from the entry before.
      std::string key, value;
      list.At(i).Member("key").GetString(key);
      list.At(i).Member("value").GetString(value);
      // When a key appears twice, the later entry wins.
      OxtelService::DataSingleList[key] = value;
    }
  }
  auto it = OxtelService::DataSingleList.find("device_uid");
  if (it != OxtelService::DataSingleList.end()) {
    engine::Debug::Log("!!! prev device uid : " + it->second + " / cur device uid : " + Setting::device_uid);
    // Same device: the dumps stay, and the download that follows can weigh their versions against
    // the server's.
    if (it->second == Setting::device_uid) {
      OxtelService::StartDumpLoad();
      return;
    }
  }
  engine::Debug::Log("!!! Delete & Set Device UID");
  if (Managers::Instance()) {
    const std::string& dump = Managers::Data().DumpPath;
    auto& files = engine::Engine::Get().files;
    // The folder also holds Json_DumpList.json. With that gone, DumpLogic finds no stored versions
    // and downloads each kind the server lists, so the deletion has to come before StartDumpLoad.
    if (!dump.empty() && files.DirectoryExists(dump)) files.DeleteDirectory(dump);
  }
  // The reply is not waited for and a failure is only logged; the next check would then still find
  // the old device and delete the dumps again.
  DataSingleSet("device_uid", Setting::device_uid);
  OxtelService::StartDumpLoad();
}

void DataSingleLogic::SingleGet(const HttpParams& param) {
  HttpManager::RequestArray(HttpManager::Type::Main, "data/single/get", Response::Type::Json, param, true,
                            [](const Response& res) {
                              if (res.Success) Log::Info("Success", res.Json);
                              else LogFail(res);
                            });
}

void DataSingleLogic::SingleMultiSave(const std::vector<SingleData>& singleDataList) {
  HttpManager::RequestJson("data/single/set/bulk", engine::json::ToJson(singleDataList), true,
                           [](const Response& res) {
                             if (res.Success) Log::Info("Success", res.Json);
                             else LogFail(res);
                           });
}

// Sends no values despite its name, and unlike the device check leaves DataSingleList as it was.
void DataSingleLogic::SingleSetAll() {
  HttpManager::Request("data/single/get/all", true, [](const Response& res) {
    if (res.Success) Log::Info("Success", res.Json);
    else LogFail(res);
  });
}
