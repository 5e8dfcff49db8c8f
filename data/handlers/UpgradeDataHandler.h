#pragma once

// Lookups over special decorations, information-desk upgrades and recipe upgrades.
// First form: its operations are added with the steps that use them.
class UpgradeDataHandler {};
