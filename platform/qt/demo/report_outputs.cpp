#include "report_outputs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "ryx/errors.h"

namespace {

using Output = ReportOutputs::Output;

// Which file a name stands for: the device and inode of a file that exists, or those of the
// folder that a file not made yet would go in, with its name there.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;  // empty for a file that exists
    bool operator==(const FileId&) const = default;
};

// A path cut after its last slash: the folder part with its slash ("" for the working folder)
// and the name.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string folderOf(const std::string& path) {
    const std::string folder = splitPath(path).first;
    return folder.empty() ? "." : folder;
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO (a named pipe)";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

[[noreturn]] void refuse(const Output& output, const std::string& why) {
    throw ryx::Error(output.name + " " + (output.path.empty() ? "\"\"" : output.path) + " " + why);
}

[[noreturn]] void fail(const Output& output, const std::string& step, int error) {
    throw ryx::Error("cannot write " + output.name + " " + output.path + ": " + step +
                     std::strerror(error));
}

// The file an output names, looked at without following a link at its end (the folders on the
// way are followed as any program follows them): a regular file, or nothing yet in a folder
// that takes a new file. Anything else is refused, naming what stands there.
FileId targetOf(const Output& output) {
    struct stat st {};
    if (::lstat(output.path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) return {st.st_dev, st.st_ino, {}};
        if (S_ISLNK(st.st_mode))
            refuse(output, "is a symbolic link: a report is never written through a link");
        refuse(output, "is " + kindOf(st.st_mode) + ": a report replaces only a regular file");
    }
    if (errno != ENOENT) refuse(output, std::string("cannot be written: ") + std::strerror(errno));
    const std::string name = splitPath(output.path).second;
    if (name.empty()) refuse(output, "names no file");
    const std::string folder = folderOf(output.path);
    if (::stat(folder.c_str(), &st) != 0 || ::access(folder.c_str(), W_OK | X_OK) != 0)
        refuse(output, "cannot be made in " + folder + ": " + std::strerror(errno));
    return {st.st_dev, st.st_ino, name};
}

// The file an input names, through its links; none where it names no file.
std::optional<FileId> fileOf(const ReportOutputs::Input& input) {
    struct stat st {};
    if (input.path.empty() || ::stat(input.path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino, {}};
}

// The new file takes the mode, owner and group of the one it replaces, so that a run changes
// who may read a report no more than a write in place would (root replacing a clerk's report
// leaves it theirs); a process that may not give a file away keeps at least the group where it
// belongs to it. A new output keeps what it was made with: what any new file gets.
void takeAccessOf(int fd, const Output& output) {
    struct stat st {};
    if (::lstat(output.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if (::fchown(fd, st.st_uid, st.st_gid) != 0)
        (void)!::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    if (::fchmod(fd, st.st_mode & 07777) != 0)
        fail(output, "cannot give the new file the mode of the one it replaces: ", errno);
}

// A hidden name beside the output, cut so that it stays within the longest name a folder takes
// whatever the length of the output's own name.
std::string temporaryName(const std::string& path, std::mt19937& random) {
    constexpr size_t kNameMax = 255;  // bytes of one name in the file systems of Linux
    constexpr size_t kSuffix = 7;     // ".XXXXXX"
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    auto [folder, name] = splitPath(path);
    name.resize(std::min(name.size(), kNameMax - 1 - kSuffix));
    std::string suffix = ".";
    for (size_t i = 1; i < kSuffix; ++i)
        suffix += kLetters[random() % (sizeof kLetters - 1)];
    return folder + "." + name + suffix;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

ReportOutputs::ReportOutputs(std::vector<Output> outputs, std::vector<Input> inputs)
    : outputs_(std::move(outputs)), inputs_(std::move(inputs)), staged_(outputs_.size()) {
    check();
}

ReportOutputs::~ReportOutputs() {
    for (Staged& staged : staged_)
        discard(staged);
}

void ReportOutputs::check() const {
    std::vector<FileId> targets;
    for (const Output& output : outputs_) {
        const FileId target = targetOf(output);
        for (const Input& input : inputs_)
            if (fileOf(input) == target)
                refuse(output, "is the same file as " + input.name + " " + input.path +
                                   ": a report never replaces what it reads");
        for (size_t i = 0; i < targets.size(); ++i)
            if (targets[i] == target)
                refuse(output, "is the same file as " + outputs_[i].name + " " + outputs_[i].path +
                                   ": each output needs a file of its own");
        targets.push_back(target);
    }
}

int ReportOutputs::temporary(size_t i) {
    Staged& staged = staged_.at(i);
    if (!staged.path.empty()) return staged.fd;
    const Output& output = outputs_[i];
    std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = temporaryName(output.path, random);
        // Made new, never opened: O_EXCL fails on anything, a link included, already there.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) fail(output, "cannot make a temporary file beside it: ", errno);
        staged = {std::move(path), fd};
        takeAccessOf(fd, output);
        return fd;
    }
    fail(output, "cannot make a temporary file beside it: ", EEXIST);
}

void ReportOutputs::write(size_t i, std::string_view bytes) {
    const int fd = temporary(i);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(outputs_[i], "", errno);
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void ReportOutputs::commit() {
    for (size_t i = 0; i < outputs_.size(); ++i) {
        Staged& staged = staged_[i];
        if (staged.path.empty())
            throw ryx::Error("nothing was written for " + outputs_[i].name + " " +
                             outputs_[i].path);
        if (::fsync(staged.fd) != 0) fail(outputs_[i], "cannot flush it to disk: ", errno);
        const int closed = ::close(staged.fd);
        staged.fd = -1;
        if (closed != 0) fail(outputs_[i], "cannot close it: ", errno);
    }
    // What stands at each output may have changed while the report ran.
    check();
    std::string replaced;
    for (size_t i = 0; i < outputs_.size(); ++i) {
        if (::rename(staged_[i].path.c_str(), outputs_[i].path.c_str()) != 0) {
            const int error = errno;
            throw ryx::Error("cannot put " + outputs_[i].name + " " + outputs_[i].path +
                             " in place: " + std::strerror(error) +
                             (replaced.empty() ? "" : "; replaced already: " + replaced));
        }
        staged_[i].path.clear();
        replaced += (replaced.empty() ? "" : ", ") + outputs_[i].path;
    }
    // The renames themselves reach the disk; they are done whatever a folder's flush says.
    std::set<std::string> folders;
    for (const Output& output : outputs_)
        folders.insert(folderOf(output.path));
    for (const std::string& folder : folders)
        syncFolder(folder);
}

void ReportOutputs::discard(Staged& staged) {
    if (staged.fd >= 0) ::close(staged.fd);
    if (!staged.path.empty()) ::unlink(staged.path.c_str());
    staged = {};
}
