#pragma once
// Static table "ShopPackage": shop packages, in the package tables' row.
#include "data/model/PackageTableRow.h"

using Json_Model_ShopPackage = PackageTableRow;
