#pragma once
// The keys a test signs store receipts with: the store stand-in's own signing key (its file beside
// the stand-in) and another Ed25519 key that no store of the project uses.
#include <string>

#include "engine/io/FileSystem.h"
#include "engine/platform/Store.h"

namespace testing_support {

inline std::string StoreSigningKey() {
  return engine::FileSystem().ReadAllText(engine::platform::Store::DefaultSigningKeyFile()).value_or(std::string());
}

inline constexpr const char* kForeignSigningKey =
    "-----BEGIN PRIVATE KEY-----\n"
    "MC4CAQAwBQYDK2VwBCIEIPPXkUCrEpIEI9qfQtiXJwSVLgr2d4o4uimOWJOmhp2A\n"
    "-----END PRIVATE KEY-----\n";

}  // namespace testing_support
