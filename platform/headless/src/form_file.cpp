/*
 * Saves a form's hosted controls as form-file JSON and loads such files back into a form. Loading
 * parses the whole text first. Each entry then reuses the site that already holds its name or
 * creates a new one, reads its properties into that site's control, and resizes the site at its
 * current size. Entries that cannot be placed are listed in the report rather than thrown. Plain
 * widgets are not written.
 */
#include "ryx/headless/form_file.h"

#include <new>

#include "ryx/errors.h"
#include "ryx/formfile/form_document.h"

namespace ryx::headless {

namespace {

LoadReport loadEntries(Form& form, std::vector<formfile::FormEntry>& entries, size_t& placed) {
    LoadReport report;
    for (formfile::FormEntry& entry : entries) {
        const std::string& name = entry.name;
        if (entry.type.empty()) {
            report.skipped.push_back(name + ": no control type");
            continue;
        }
        Site* s = form.findSite(name);
        // A name already on the form under a different type is skipped, not replaced.
        if (s && s->control().typeName() != entry.type) {
            report.skipped.push_back(name + ": the form holds a " +
                                     std::string(s->control().typeName()) + ", the file a " +
                                     entry.type);
            continue;
        }
        if (!s) {
            if (!form.create(entry.type, name)) {
                report.skipped.push_back(name + ": unknown control type " + entry.type);
                continue;
            }
            // create appends the new site, so the last site is the one just made.
            s = form.sites().back().get();
        }
        s->control().ReadProperties(entry.properties);
        s->resizeByHost(s->width(), s->height());
        // placed counts fully loaded entries, so that an out-of-memory error can say how far
        // loading got; controls placed before it stay on the form.
        ++placed;
    }
    return report;
}

}  // namespace

std::string formToJson(const Form& form) {
    std::vector<formfile::FormControl> controls;
    for (const auto& s : form.sites())
        controls.push_back({s->name(), &s->control()});
    return formfile::formToJson(controls);
}

void saveForm(const Form& form, const std::filesystem::path& file) {
    formfile::writeFormFile(file, formToJson(form));
}

LoadReport loadFormJson(Form& form, std::string_view text, std::string_view source) {
    std::vector<formfile::FormEntry> entries = formfile::parseForm(text, source);
    size_t placed = 0;
    try {
        return loadEntries(form, entries, placed);
    } catch (const std::bad_alloc&) {
        throw FormFileError(
            std::string(source) + " cannot be loaded whole: memory ran out after loading " +
            std::to_string(placed) + " of its " + std::to_string(entries.size()) + " controls");
    }
}

LoadReport loadForm(Form& form, const std::filesystem::path& file) {
    return loadFormJson(form, formfile::readFormFile(file), file.string());
}

}  // namespace ryx::headless
