#pragma once

// The bonus-stat calculator of furniture and housing.
// First form: its operations are added with the steps that use them.
class BonusStatHandler {};
