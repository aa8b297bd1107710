#pragma once

// A nutrient's supply status: below the minimum (red), within the limits (green) or above the
// maximum (yellow).
enum TFlag {
    fcRed,
    fcGreen,
    fcYellow,
};
