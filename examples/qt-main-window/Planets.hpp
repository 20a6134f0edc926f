#pragma once

#include <string>
#include <vector>

struct Planet {
    std::string name;
    double distance;  // from the Sun, in millions of kilometres
    int diameter;     // in kilometres
    int moons;
};

// The eight planets, from the Sun outward.
const std::vector<Planet>& planets();

// The planet as a row of the table: its four fields separated by TAB.
std::string rowText(const Planet& planet);
