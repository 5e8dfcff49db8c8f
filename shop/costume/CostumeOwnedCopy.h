#pragma once
// The costume records as they will read once a bought costume is owned: a copy of the live list
// with the costume's record owned and marked new (added when the list has none), for the purchase
// dump that the server keeps before the live records change.
#include "state/records/Json_Client_Customize.h"
#include "data/model/Json_Model_Customize.h"
#include "state/records/RecordList.h"

RecordList<Json_Client_Customize> CostumeRecordsOwning(const Json_Model_Customize& row);
