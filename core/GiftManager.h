#pragma once
// Has no state and no operations.

class GiftManager {};
