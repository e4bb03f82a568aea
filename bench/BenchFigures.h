#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

// A figure of /proc/self/status in MB ("VmHWM:" peak, "VmRSS:" current).
inline double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024;
    return -1;
}

// Peak resident memory of the process in MB (VmHWM).
inline double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

// Resident memory of the process now, in MB (VmRSS).
inline double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

// Starts a new peak from the current resident memory.
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Wall time of one call in ms.
inline double Milliseconds(const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}
