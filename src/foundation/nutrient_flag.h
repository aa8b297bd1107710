#pragma once

// A nutrient's supply status: below the minimum (red), within the limits (green), above the
// maximum (yellow), or unknown: the requirement could not be computed, so the supply cannot be
// rated. Reports and windows show the unknown status as such, never as a colour of the others.
enum TFlag {
    fcRed,
    fcGreen,
    fcYellow,
    fcUnknown,
};
