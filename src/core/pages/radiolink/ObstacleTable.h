#pragma once

#include <array>

// Ten user obstacles; row k of every column is obstacle k + 1.
struct ObstacleTable {
    static constexpr int Rows = 10;
    std::array<double, Rows> ObsStart{};   // km from station 1
    std::array<double, Rows> ObsHeight{};  // m
    std::array<double, Rows> ObsEnd{};     // km from station 1
    std::array<double, Rows> ObsType{};    // 1 vegetation, 2 buildings, 3 terrain

    friend bool operator==(const ObstacleTable&, const ObstacleTable&) = default;
};
