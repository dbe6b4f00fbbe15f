#pragma once
// An advisory lock (flock) on a lock file in a folder, held for as long as the object
// lives: two copies of the program on one writable folder would overwrite each
// other's files, so the second one learns that the first holds it. The lock goes
// with the process, however it ends; the lock file itself stays.

#include <string>

namespace eng {

class FolderLock {
public:
    enum class State {
        Held,          // this process holds the folder
        HeldElsewhere, // another process holds it
        Unavailable,   // no lock could be made (the folder cannot hold the lock file)
    };

    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    [[nodiscard]] State state() const { return state_; }
    // Why the lock is unavailable ("open FILE: reason").
    [[nodiscard]] const std::string& failure() const { return failure_; }

    static constexpr const char* kFileName = "instance.lock";

private:
    std::string path_;
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string failure_;
};

} // namespace eng
