#pragma once

// Symbols are hidden by default; this marks the ones the library exports.
#define TORVANEL_EXPORT __attribute__((visibility("default")))
