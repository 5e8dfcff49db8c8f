#pragma once
// Store purchases and owned packages; the wallet step fills it in.

class IAPManager {};
