/*
 * Keeps the one file-change hook in a function-local static, so it exists at first use; setting it
 * swaps the new hook in and hands back the old.
 */
#include "files/FileChanges.h"

namespace {

FileChangeHook& Hook() {
    static FileChangeHook hook;
    return hook;
}

}  // namespace

FileChangeHook SetFileChangeHook(FileChangeHook hook) {
    FileChangeHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

int BeforeFileChange(FileChange change, const std::filesystem::path& file) {
    return Hook() ? Hook()(change, file) : 0;
}
