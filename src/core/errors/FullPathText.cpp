/*
 * Gives a path's full form as UTF-8 text for messages.
 */
#include "errors/FullPathText.h"

#include <system_error>

namespace fs = std::filesystem;

std::string FullPathText(const fs::path& file) {
    std::error_code ec;
    const fs::path full = fs::absolute(file, ec);
    // If fs::absolute fails, the path as given is used, so building a message does not throw; the
    // UTF-8 bytes are copied whatever the platform's native path encoding.
    const std::u8string text = (ec ? file : full).u8string();
    return std::string(text.begin(), text.end());
}
