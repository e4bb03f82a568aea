/*
 * Finds the ITU and SRTM data folders, where a non-empty environment variable overrides the folder
 * under ORVENA_SHARED_DATA, and makes a randomly named temporary folder that is deleted with its
 * contents.
 */
#include "TestData.h"

#include <cstdlib>
#include <random>

namespace {
// An unset or an empty variable both fall back to the shared folder.
std::filesystem::path FromEnv(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return (value && *value) ? std::filesystem::path(value) : std::filesystem::path(ORVENA_SHARED_DATA) / fallback;
}
}  // namespace

std::filesystem::path ItuDir() { return FromEnv("ORVENA_ITU_DIR", "itu"); }
std::filesystem::path SrtmDir() { return FromEnv("ORVENA_SRTM_DIR", "srtm"); }

ScratchDir::ScratchDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("orvena-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}
