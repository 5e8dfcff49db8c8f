#pragma once
// Static table "EventPackage": event packages, in the package tables' row.
#include "data/model/PackageTableRow.h"

using Json_Model_EventPackage = PackageTableRow;
