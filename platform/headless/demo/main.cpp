// A scripted report-selection session on a headless form: the controls are placed as a host
// places them, a user clicks and types, and what the host would read is printed.
//
//   ryx-demo-headless [--database '<SQLite file or ODBC connection string>']
#include <cstring>
#include <filesystem>
#include <iostream>

#include "demo.h"
#include "ryx/errors.h"
#include "ryx/headless/form_file.h"

int main(int argc, char** argv) {
    std::string database;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--database") == 0 && i + 1 < argc) {
            database = argv[++i];
        } else {
            std::cerr << "usage: " << argv[0]
                      << " [--database '<SQLite file or ODBC connection string>']\n";
            return 2;
        }
    }

    ryx::headless::Form form;
    form.setUserMode(true);

    demo::policyStatus(form);
    demo::dateRange(form);
    demo::rangeSelector(form);
    try {
        demo::agencySelection(form, database);
    } catch (const ryx::Error& e) {
        std::cerr << "Agency selection: " << e.what() << "\n";
        return 1;
    }

    const auto file = std::filesystem::temp_directory_path() / "ryx-demo-form.json";
    ryx::headless::saveForm(form, file);
    std::cout << "The form's properties are saved in " << file.string() << "\n";
    return 0;
}
