/*
 * Holds the planets in one table, nearest the Sun first, and writes an entry as TAB-separated row
 * text.
 */
#include "Planets.hpp"

#include <cstdio>

const std::vector<Planet>& planets() {
    // Built at the first call and then kept, so references to its entries stay valid between
    // calls.
    static const std::vector<Planet> all = {
        {"Mercury", 57.9, 4879, 0},   {"Venus", 108.2, 12104, 0},   {"Earth", 149.6, 12756, 1},
        {"Mars", 228.0, 6792, 2},     {"Jupiter", 778.5, 142984, 95}, {"Saturn", 1432.0, 120536, 146},
        {"Uranus", 2867.0, 51118, 28}, {"Neptune", 4515.0, 49528, 16},
    };
    return all;
}

std::string rowText(const Planet& planet) {
    char distance[32];
    // std::to_string would write six decimals; this gives "228.0" for Mars.
    std::snprintf(distance, sizeof distance, "%.1f", planet.distance);
    return planet.name + '\t' + distance + '\t' + std::to_string(planet.diameter) + '\t' + std::to_string(planet.moons);
}
