#pragma once

// Lookups over the cooking stations and their skins, also those of a visited player.
// First form: its operations are added with the steps that use them.
class CookwareDataHandler {};
