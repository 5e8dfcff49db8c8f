#pragma once

// Lookups over season-pass rows and records.
// First form: its operations are added with the steps that use them.
class PassDataHandler {};
