// Form files from arbitrary bytes: a clear error or a loaded form, never a crash; and what
// loaded saves a document that loads into the same form again. The bytes arrive
// - as a document in memory, with a control placed under a name made of the input's first
//   bytes: a name that is not UTF-8 is refused, any other saves and loads again exactly;
// - or, after a first byte below 8, as a file on disk, now and then stretched (sparse) past the
//   size a form file may hold, or as a pipe that no one writes to: both are refused at once,
//   naming the file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "ryx/control.h"
#include "ryx/errors.h"
#include "ryx/formfile/form_document.h"
#include "ryx/headless/form.h"
#include "ryx/headless/form_file.h"
#include "ryx/policy_status.h"

namespace {

namespace fs = std::filesystem;
using ryx::fuzzing::finding;

// A folder of the run's own, with a pipe that no one ever writes to.
const fs::path& folder() {
    static const ryx::fuzzing::RunFolder f("ryx-fuzz-forms", "pipe.json");
    return f.path;
}

// Whatever loaded can be saved and loaded again, and nothing changes on the way.
void savesAsLoaded(const ryx::headless::Form& form) {
    const std::string saved = ryx::headless::formToJson(form);
    ryx::headless::Form again;
    ryx::headless::loadFormJson(again, saved, "saved form");
    if (ryx::headless::formToJson(again) != saved)
        finding("saved again differently:\n" + saved + "\n---\n" +
                ryx::headless::formToJson(again));
}

void fromMemory(std::string_view text) {
    ryx::headless::Form form;
    try {
        ryx::headless::loadFormJson(form, text, "fuzz input");
    } catch (const ryx::FormFileError&) {
        return;
    }
    // A name of the input's first bytes: refused when it is not UTF-8, else kept exactly.
    const std::string name(text.substr(0, 12));
    if (!form.findSite(name)) {
        try {
            form.add<ryx::RYXPolicyStatus>(name);
            if (ryx::invalidUtf8At(name) != std::string_view::npos)
                finding("a name that is not UTF-8 was taken");
        } catch (const ryx::TypeMismatchError&) {
            if (ryx::invalidUtf8At(name) == std::string_view::npos)
                finding("a UTF-8 name was refused");
        }
    }
    savesAsLoaded(form);
}

// `how` 0: the pipe; 1: the text stretched past the size limit; else the text as it is.
void fromFile(std::string_view text, uint8_t how) {
    const fs::path file = folder() / (how == 0 ? "pipe.json" : "form.json");
    if (how != 0) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        // Stretched without writing it: the size alone is refused.
        if (how == 1) fs::resize_file(file, ryx::formfile::kMaxFormFileBytes + 1 + text.size());
    }
    ryx::headless::Form form;
    try {
        ryx::headless::loadForm(form, file);
        if (how <= 1) finding("a pipe or an oversized file loaded as a form");
    } catch (const ryx::FormFileError& e) {
        if (std::string(e.what()).find(file.string()) == std::string::npos)
            finding(std::string("the error does not name the file: ") + e.what());
        return;
    }
    savesAsLoaded(form);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A first byte below 8, which starts no JSON document, sends the rest through a file.
    if (size > 0 && data[0] < 8)
        fromFile(text.substr(1), data[0]);
    else
        fromMemory(text);
    return 0;
}
