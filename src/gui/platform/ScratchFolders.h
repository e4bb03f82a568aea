#pragma once

#include <filesystem>
#include <memory>

class QLockFile;

namespace Platform {

// The scratch folder of one running copy of the program, inside the folder the
// copies share (tmp/ of the working folder): made with the shared folder when the
// object is made, and removed when it ends. Beside it lies its lock file, the
// folder's name + ".lock", taken before the folder is made and held for as long
// as the object lives: it tells the other copies that the folder is in use.
class OwnScratchFolder {
public:
    explicit OwnScratchFolder(const std::filesystem::path& shared);
    ~OwnScratchFolder();
    OwnScratchFolder(const OwnScratchFolder&) = delete;
    OwnScratchFolder& operator=(const OwnScratchFolder&) = delete;

    // The absolute path. While the shared folder takes no lock file (a read-only
    // working folder) the path is still given, but nothing is made there.
    const std::filesystem::path& Path() const { return path_; }

    // Before a file is written into the folder: makes it again when something
    // removed it, and takes the lock and makes the folder when that failed before.
    // Throws std::runtime_error naming the shared folder with the system's reason
    // of now when the folder cannot be made.
    void Prepare();

private:
    // Takes a lock and makes its folder, the shared one first; the system's error number, or 0.
    int Own();
    std::filesystem::path NumberedFolder(int n) const;

    std::filesystem::path shared_;
    std::filesystem::path path_;
    std::unique_ptr<QLockFile> lock_;
};

// Deletes everything inside the shared folder that no running copy owns: what
// earlier runs left there, and the folders and locks of copies that have ended or
// crashed. The folder and the lock of every running copy stay, those of a copy
// starting meanwhile included.
void EmptyUnownedScratch(const std::filesystem::path& shared);

}  // namespace Platform
