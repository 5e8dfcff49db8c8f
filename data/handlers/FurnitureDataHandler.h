#pragma once

// Lookups over furniture, placements, furniture-shop slots, landmarks and new-furniture badges.
// First form: its operations are added with the steps that use them.
class FurnitureDataHandler {};
