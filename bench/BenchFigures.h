#pragma once

#include <fstream>
#include <string>

// Peak resident memory of the process in MB (VmHWM).
inline double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return -1;
}

// Resident memory of the process now, in MB (VmRSS).
inline double CurrentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return -1;
}

// Starts a new peak from the current resident memory.
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
