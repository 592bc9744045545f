// What decides how a database file in WAL mode is read: whether its header says WAL, whether
// a -wal or -shm file lies beside it (another connection has it open, or left commits there),
// and whether the file changed while it was read.
#pragma once

#include <sqlite3.h>
#include <sys/types.h>

#include <optional>
#include <string>

namespace ryx::sqlite {

// The file a name stands for and its last change: equal before and after a read when nothing
// wrote to the file in between.
struct FileVersion {
    dev_t device;
    ino_t inode;
    off_t size;
    long long modifiedSeconds, modifiedNanoseconds;
    bool operator==(const FileVersion&) const = default;
};
// Nothing when the file cannot be examined.
std::optional<FileVersion> fileVersion(const std::string& path);

// Whether the database that `db` has open (and has read nothing of yet) is in WAL mode: its
// header is read through SQLite's own file, so that no descriptor of this source's own opens
// and closes the file (closing one would release the locks of every SQLite connection of the
// process on it).
bool inWalMode(sqlite3* db);

// Whether a -wal or -shm file lies beside the database.
bool walFilesBeside(const std::string& path);

}  // namespace ryx::sqlite
