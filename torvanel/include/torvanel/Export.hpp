#pragma once

/// \file
/// The torvanel library's export mark.

/// Marks what the torvanel library exports; every other symbol is hidden.
#define TORVANEL_EXPORT __attribute__((visibility("default")))
