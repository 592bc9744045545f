/// \file
/// The form file of a host: the properties of every control on a form, as a JSON document
/// ```
///   {"format": "ryx-form/1",
///    "controls": {"<name>": {"type": "RYXPolicyStatus", "properties": {...}}}}
/// ```
/// Writing is atomic (a temporary file in the same folder, flushed to disk, then renamed over
/// the old one), so a crash in the middle of a save leaves the previous file whole.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/container.h"
#include "ryx/formfile_export.h"
#include "ryx/property_bag.h"

namespace ryx::formfile {

/// The value of a form document's "format" key.
inline constexpr std::string_view kFormFormat = "ryx-form/1";
/// The largest form file that loads: a form of a few hundred controls takes a few hundred
/// kilobytes, so anything near this size is no form file of a host.
inline constexpr size_t kMaxFormFileBytes = size_t{64} << 20;

/// A control of a form to be written: its name on the form, and the control.
struct FormControl {
    std::string name;              ///< unique on the form
    const HostedControl* control;  ///< written through its WriteProperties
};

/// One control of a form document: its name, type and saved properties. A property whose value
/// cannot be read (null, an array, an object) is kept as unreadable, so that loading gives that
/// one property what it gives without the key.
struct FormEntry {
    std::string name;              ///< the control's name on the form
    std::string type;              ///< empty when the document names none
    MemoryPropertyBag properties;  ///< for the control's ReadProperties
};

/// The document for the controls, each written through its WriteProperties. A name or a text
/// that is not UTF-8 is a FormFileError naming it: JSON could only keep it changed.
RYX_FORMFILE_EXPORT std::string formToJson(std::span<const FormControl> controls);
/// FormFileError naming the file and the reason when it cannot be written. A file reached
/// through symbolic links is written where the links end, created there if it is missing; the
/// new file keeps the permissions, owner and group of the one it replaces (as far as the process
/// may set them). `beforeReplace`, when given, is called once the new contents are on disk and
/// just before they replace the old file: a test of interrupted saves stops a save there.
RYX_FORMFILE_EXPORT void writeFormFile(const std::filesystem::path& file, std::string_view document,
                                       void (*beforeReplace)() = nullptr);

/// The controls of a document; a document that is not a form file at all, or too large to hold
/// in memory, is a FormFileError naming `source` and the problem.
RYX_FORMFILE_EXPORT std::vector<FormEntry> parseForm(std::string_view document,
                                                     std::string_view source);
/// The text of a form file; FormFileError naming the file when it cannot be read, is no regular
/// file (a pipe, a device, a folder: refused at once, never waited on) or is larger than
/// kMaxFormFileBytes.
RYX_FORMFILE_EXPORT std::string readFormFile(const std::filesystem::path& file);

}  // namespace ryx::formfile
