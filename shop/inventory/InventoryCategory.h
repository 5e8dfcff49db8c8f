#pragma once
// A tab of the inventory popup: the shared tab look, nothing more.
#include "core/widgets/Category.h"

class InventoryCategory : public Category {};
