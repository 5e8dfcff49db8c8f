#pragma once
// The urgent notice; the boot step fills it in.

class UrgentManager {};
