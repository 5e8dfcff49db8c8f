#pragma once

// Lookups over resident cats, applicant slots, resident houses and level rewards.
// First form: its operations are added with the steps that use them.
class ResidentDataHandler {};
