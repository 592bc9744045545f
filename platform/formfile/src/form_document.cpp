#include "ryx/formfile/form_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "ryx/control.h"
#include "ryx/errors.h"
#include "ryx/property_bag.h"

namespace ryx::formfile {
namespace {

using nlohmann::json;

json toJson(const Variant& v) {
    switch (v.type()) {
        case Variant::Type::Empty:
            return nullptr;
        case Variant::Type::Boolean:
            return v.toBool();
        case Variant::Type::Integer:
        case Variant::Type::Long:
            return v.toInt32();
        case Variant::Type::Double:
            return v.toDouble();
        case Variant::Type::String:
            return v.toString();
    }
    return nullptr;
}

Variant integerVariant(double v) {
    if (v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max())
        return Variant(static_cast<int16_t>(v));
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        return Variant(static_cast<int32_t>(v));
    return Variant(v);
}

void putValue(MemoryPropertyBag& bag, const std::string& key, const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            bag.putUnreadable(key, "null");
            break;
        case json::value_t::boolean:
            bag.writeProperty(key, value.get<bool>(), Variant());
            break;
        case json::value_t::number_integer:
            bag.writeProperty(key, integerVariant(static_cast<double>(value.get<int64_t>())), {});
            break;
        case json::value_t::number_unsigned:
            bag.writeProperty(key, integerVariant(static_cast<double>(value.get<uint64_t>())), {});
            break;
        case json::value_t::number_float:
            bag.writeProperty(key, value.get<double>(), {});
            break;
        case json::value_t::string:
            bag.writeProperty(key, value.get<std::string>(), {});
            break;
        case json::value_t::array:
            bag.putUnreadable(key, "an array");
            break;
        default:
            bag.putUnreadable(key, "an object");
            break;
    }
}

[[noreturn]] void notAForm(std::string_view source, const std::string& why) {
    throw FormFileError(std::string(source) + " is not a form file: " + why);
}

std::string systemError(const std::string& what, const std::filesystem::path& file) {
    return what + " " + file.string() + ": " + std::strerror(errno);
}

// ---- saving ------------------------------------------------------------------------------

// The reason of every failed save names the file the caller gave, and where its links led.
class SaveError {
  public:
    SaveError(const std::filesystem::path& name, const std::filesystem::path& file)
        : what_("cannot save form file " + name.string()) {
        if (file != name) what_ += " (the file it links to, " + file.string() + ")";
    }
    [[noreturn]] void fail(std::string_view step, int error) const {
        throw FormFileError(what_ + ": " + std::string(step) + std::strerror(error));
    }

  private:
    std::string what_;
};

// The kernel follows no more links than this in one name.
constexpr int kMaxLinks = 40;

// Where a save writes: the name itself, or where its chain of symbolic links ends, relative
// links read from the folder of the link. A link to a file that does not exist yet leads to
// where the file is made, so the link stays a link.
std::filesystem::path saveTarget(const std::filesystem::path& name) {
    std::filesystem::path file = name;
    for (int links = 0;; ++links) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return file;
        if (links == kMaxLinks) SaveError(name, name).fail("", ELOOP);
        const std::filesystem::path target = std::filesystem::read_symlink(file, ec);
        if (ec) SaveError(name, file).fail("cannot read the link: ", ec.value());
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
}

// A hidden name beside the file for the new contents, cut so that it stays within the longest
// name a folder takes whatever the length of the file's own name.
std::string temporaryPattern(const std::filesystem::path& file) {
    constexpr size_t kNameMax = 255;  // bytes of one name in the file systems of Linux
    constexpr std::string_view kSuffix = ".XXXXXX";
    std::string base = file.filename().string();
    base.resize(std::min(base.size(), kNameMax - 1 - kSuffix.size()));
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    return (folder / ("." + base + std::string(kSuffix))).string();
}

void writeAll(int fd, std::string_view data, const SaveError& error) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error.fail("cannot write it: ", errno);
        done += static_cast<size_t>(n);
    }
}

// The new file keeps the permissions, the owner and the group of the one it replaces, so that
// a save changes who may read the form no more than a write in place would (root saving over a
// form of another user leaves it theirs). A process that may not give a file away keeps at
// least the group where it belongs to it. A new form file gets what any new file gets.
void takeAccessOf(int fd, const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        return;
    }
    if (::fchown(fd, st.st_uid, st.st_gid) != 0)
        (void)!::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    ::fchmod(fd, st.st_mode & 07777);
}

void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// ---- loading -----------------------------------------------------------------------------

std::string_view kindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

struct CloseFile {
    int fd;
    ~CloseFile() { ::close(fd); }
};

std::string tooLarge(const std::filesystem::path& file, uintmax_t bytes) {
    return "cannot read form file " + file.string() + ": it holds " + std::to_string(bytes) +
           " bytes, more than the " + std::to_string(kMaxFormFileBytes >> 20) +
           " MB a form file may hold";
}

std::vector<FormEntry> parseDocument(std::string_view text, std::string_view source) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number out of range
        notAForm(source, std::string("invalid JSON (") + e.what() + ")");
    }
    if (!doc.is_object()) notAForm(source, "the document is not a JSON object");
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_string()) notAForm(source, "it has no \"format\" entry");
    if (format->get<std::string>() != kFormFormat)
        notAForm(source, "its format is \"" + format->get<std::string>() + "\", expected \"" +
                             std::string(kFormFormat) + "\"");
    auto controls = doc.find("controls");
    if (controls == doc.end() || !controls->is_object())
        notAForm(source, "it has no \"controls\" object");

    std::vector<FormEntry> entries;
    for (const auto& [name, entry] : controls->items()) {
        FormEntry& e = entries.emplace_back();
        e.name = name;
        if (!entry.is_object()) continue;
        if (auto type = entry.find("type"); type != entry.end() && type->is_string())
            e.type = type->get<std::string>();
        auto props = entry.find("properties");
        if (props != entry.end() && props->is_object())
            for (const auto& [key, value] : props->items())
                putValue(e.properties, key, value);
    }
    return entries;
}

// A text that JSON cannot hold as it is would come back changed: it is refused instead.
void requireSavable(std::string_view text, const FormControl& c, std::string_view what) {
    const size_t bad = invalidUtf8At(text);
    if (bad == std::string_view::npos) return;
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[bad]));
    throw FormFileError("cannot save control \"" + c.name + "\": its " + std::string(what) +
                        " is not UTF-8 text (byte " + byte + " at offset " + std::to_string(bad) +
                        ")");
}

}  // namespace

std::string formToJson(std::span<const FormControl> controls) {
    json entries = json::object();
    for (const FormControl& c : controls) {
        requireSavable(c.name, c, "name");
        MemoryPropertyBag bag;
        c.control->WriteProperties(bag);
        json props = json::object();
        for (const auto& e : bag.entries()) {
            requireSavable(e.key, c, "property name " + e.key);
            if (e.value.isString()) requireSavable(e.value.toString(), c, e.key);
            props[e.key] = toJson(e.value);
        }
        entries[c.name] = {{"type", std::string(c.control->typeName())},
                           {"properties", std::move(props)}};
    }
    json doc = {{"format", std::string(kFormFormat)}, {"controls", std::move(entries)}};
    return doc.dump(2) + "\n";
}

void writeFormFile(const std::filesystem::path& name, std::string_view data,
                   void (*beforeReplace)()) {
    const std::filesystem::path file = saveTarget(name);
    const SaveError error(name, file);
    std::string pattern = temporaryPattern(file);
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) error.fail("cannot make a temporary file beside it: ", errno);
    const std::filesystem::path tmp = pattern;
    try {
        takeAccessOf(fd, file);
        writeAll(fd, data, error);
        if (::fsync(fd) != 0) error.fail("cannot flush it to disk: ", errno);
        const int closed = ::close(fd);
        fd = -1;
        if (closed != 0) error.fail("cannot close it: ", errno);
        if (beforeReplace) beforeReplace();
        if (::rename(tmp.c_str(), file.c_str()) != 0) error.fail("cannot replace it: ", errno);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        throw;
    }
    syncFolder(tmp.parent_path());
}

std::vector<FormEntry> parseForm(std::string_view text, std::string_view source) {
    try {
        return parseDocument(text, source);
    } catch (const std::bad_alloc&) {
        throw FormFileError(std::string(source) + " cannot be loaded: its " +
                            std::to_string(text.size()) + " bytes do not fit in memory");
    }
}

std::string readFormFile(const std::filesystem::path& file) {
    // Opened without waiting, so that a pipe with no writer is refused at once.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throw FormFileError(systemError("cannot open form file", file));
    const CloseFile closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw FormFileError(systemError("cannot read form file", file));
    if (!S_ISREG(st.st_mode))
        throw FormFileError("cannot read form file " + file.string() + ": it is " +
                            std::string(kindOfFile(st.st_mode)) + ", not a regular file");
    if (static_cast<uintmax_t>(st.st_size) > kMaxFormFileBytes)
        throw FormFileError(tooLarge(file, static_cast<uintmax_t>(st.st_size)));
    std::string text;
    try {
        // One byte more than the limit: a file that grows while it is read is caught too.
        text.resize(std::min(static_cast<size_t>(st.st_size), kMaxFormFileBytes) + 1);
    } catch (const std::bad_alloc&) {
        throw FormFileError("cannot read form file " + file.string() + ": its " +
                            std::to_string(st.st_size) + " bytes do not fit in memory");
    }
    size_t done = 0;
    for (;;) {
        if (done == text.size()) {
            if (done > kMaxFormFileBytes) throw FormFileError(tooLarge(file, done));
            text.resize(std::min(2 * done, kMaxFormFileBytes + 1));
        }
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FormFileError(systemError("cannot read form file", file));
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    text.resize(done);
    return text;
}

}  // namespace ryx::formfile
