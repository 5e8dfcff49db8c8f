#pragma once
// Lookups of the guest kinds, guest gifts and celebrity guests (value rows: copies, an empty row on
// a miss) and the player's celebrity records (the stored records, null on a miss).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/utils/EnumUtility.h"
#include "data/ClientRecords.h"
#include "data/ModelTables.h"
#include "restaurant/guests/PurchaserType.h"

class GuestDataHandler {
 public:
  Json_Model_Guest_Gift FindModelGuestGiftBy(std::string_view name) const;
  // name: the name of a PurchaserType value.
  Json_Model_Purchaser FindPurchaserBy(std::string_view name) const;
  Json_Model_Guest_Celeb FindModelCelebBy(std::string_view name) const;
  Json_Model_Guest_Celeb FindModelCelebBy(int32_t index) const;
  // Through the celebrity row: the record with its Index (0 for a name the table lacks).
  std::shared_ptr<Json_Client_Guest_Celeb> FindClientCelebBy(std::string_view name) const;
  std::shared_ptr<Json_Client_Guest_Celeb> FindClientCelebIdxBy(int32_t index) const;
};
