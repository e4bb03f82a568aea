#pragma once

// What the libraries loaded into test runs with LD_PRELOAD share.

#include <string>

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

// The real `name`, the one the preloaded library stands in front of.
template <typename Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// `path` with its folder resolved as the kernel sees it (links, "..");
// as it is when it has no folder or the folder cannot be resolved.
inline std::string WithFolderResolved(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return path;
    char folder[PATH_MAX];
    const std::string given = slash == 0 ? std::string("/") : path.substr(0, slash);
    if (::realpath(given.c_str(), folder) == nullptr) return path;
    const std::string resolved(folder);
    return (resolved == "/" ? std::string() : resolved) + path.substr(slash);
}
