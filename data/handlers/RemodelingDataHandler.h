#pragma once

// Lookups over remodeling decorations, remodel-event missions and the remodel reward.
// First form: its operations are added with the steps that use them.
class RemodelingDataHandler {};
