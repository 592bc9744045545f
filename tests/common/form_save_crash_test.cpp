// A form file survives a crash in the middle of a save: a process killed at any moment while it
// saves leaves on disk either the whole form saved before or the whole form being saved, never
// a mixture, a cut-off file or no file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "form_fixture.h"
#include "ryx/agency_selection.h"
#include "ryx/date_range.h"
#include "ryx/formfile/form_document.h"
#include "ryx/headless/form_file.h"
#include "ryx/policy_status.h"
#include "ryx/range_selector.h"

using namespace ryx;
using namespace ryx::headless;
namespace fs = std::filesystem;

namespace {

// A screen of the four controls. The second state has a footnote long enough that writing it
// takes a while, so that kills land inside the write as well as before and after it.
void buildScreen(Form& form, bool second) {
    auto& dates = form.add<RYXDateRange>("dates");
    auto& range = form.add<RYXRangeSelector>("range");
    form.add<RYXAgencySelection>("agencies", 2820, 1740);
    auto& statuses = form.add<RYXPolicyStatus>("statuses");
    dates.setDateStyle(second ? 3 : 1);
    range.setCaption(second ? "Policies" : "Clients");
    range.setFootNote(second ? std::string(300000, 'x') : "Short");
    statuses.setCrystalStyle(!second);
}

// The marks the saving child writes on its pipe: it starts the save, the new contents are on
// disk and replace the old file next, the save is done.
constexpr char kSaving = 's', kReplacing = 'r', kSaved = 'd';

// Where the parent kills the child, chosen by the marks rather than by a clock, so that each
// outcome is reached on any machine however slow or busy: while the child waits just before the
// rename (the old form stays), once the save is done (the new form), and at once on the mark
// that the save starts or that the rename comes next, wherever the child has got to by then
// (either form, whole).
enum class KillAt { HeldBeforeRename, AfterTheSave, AsTheRenameComes, AsTheSaveStarts };

// The child's side: what it tells the parent, and where it waits for its kill.
int toParent = -1, fromParent = -1;
KillAt killAt{};

void tell(char mark) {
    if (::write(toParent, &mark, 1) != 1) _exit(2);
}

// Waits until the parent kills the child; a parent gone ends it.
[[noreturn]] void waitForTheKill() {
    char never;
    while (::read(fromParent, &never, 1) != 0) {
    }
    _exit(3);
}

void beforeReplace() {
    tell(kReplacing);
    if (killAt == KillAt::HeldBeforeRename) waitForTheKill();
}

// A child process that saves `state` once, telling the parent each step through `marks`.
pid_t startSaving(const Form& state, const fs::path& file, KillAt at, int& marks, int& hold) {
    int up[2], down[2];
    if (pipe(up) != 0 || pipe(down) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(up[0]);
        close(down[1]);
        toParent = up[1];
        fromParent = down[0];
        killAt = at;
        try {
            const std::string document = formToJson(state);
            tell(kSaving);
            formfile::writeFormFile(file, document, beforeReplace);
        } catch (...) {
            _exit(4);  // never back into the test's own code
        }
        tell(kSaved);
        waitForTheKill();
    }
    close(up[1]);
    close(down[0]);
    marks = up[0];
    hold = down[1];
    return child;
}

// Reads marks until `mark` comes; false when the child ended first.
bool waitForMark(int marks, char mark) {
    for (char c; ::read(marks, &c, 1) == 1;)
        if (c == mark) return true;
    return false;
}

TEST(FormSaveCrash, AProcessKilledWhileSavingLeavesTheOldFormOrTheNewOneWhole) {
    ryx::testing::TempFolder tmp;
    const fs::path file = tmp / "screen.json";
    Form states[2];
    buildScreen(states[0], false);
    buildScreen(states[1], true);
    const std::string documents[2] = {formToJson(states[0]), formToJson(states[1])};
    saveForm(states[0], file);

    int onDisk = 0;
    constexpr int kKills = 50;
    for (int kill = 0; kill < kKills; ++kill) {
        // A fifth of the kills at each mark, two fifths as the save starts.
        const auto at = static_cast<KillAt>(std::min(kill % 5, 3));
        int marks = -1, hold = -1;
        const pid_t child = startSaving(states[1 - onDisk], file, at, marks, hold);
        ASSERT_GT(child, 0);
        const char mark = at == KillAt::AfterTheSave      ? kSaved
                          : at == KillAt::AsTheSaveStarts ? kSaving
                                                          : kReplacing;
        EXPECT_TRUE(waitForMark(marks, mark)) << "kill " << kill;
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(marks);
        close(hold);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const std::string onDiskNow = formfile::readFormFile(file);
        const int which = onDiskNow == documents[0] ? 0 : onDiskNow == documents[1] ? 1 : -1;
        ASSERT_NE(which, -1) << "kill " << kill << " left " << onDiskNow.size()
                             << " bytes that are neither form (" << documents[0].size() << " or "
                             << documents[1].size() << " bytes)";
        if (at == KillAt::HeldBeforeRename) {
            EXPECT_EQ(which, onDisk) << "kill " << kill << ": the old form, not yet replaced";
        } else if (at == KillAt::AfterTheSave) {
            EXPECT_EQ(which, 1 - onDisk) << "kill " << kill << ": the new form, saved";
        }
        onDisk = which;
        Form loaded;
        EXPECT_TRUE(loadForm(loaded, file).skipped.empty());
        EXPECT_EQ(loaded.sites().size(), 4u);
    }
    // Nothing but the form and the hidden temporary files of interrupted saves was written.
    for (const auto& entry : fs::directory_iterator(tmp.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "screen.json" || name.starts_with(".screen.json.")) << name;
    }
}

}  // namespace
