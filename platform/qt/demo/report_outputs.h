// The files a report run writes, put in place together once every one is complete, and only
// where a regular file or nothing stands. Plain C++ over POSIX, no toolkit: the runner and the
// demo's export share it.
//
// Before anything is written, every output is checked: it must be absent or a regular file (a
// folder, a device, a FIFO, a socket or a symbolic link is refused, and a link is never
// followed), its folder must take a new file, and it must not be the same file as an input the
// run reads or as another output. Files are compared as files (device and inode, inputs through
// their links; an output not made yet by its folder and name), never as texts. A refusal is a
// ryx::Error naming the output and why.
//
// Each output is written to a temporary file beside it (a hidden name in the same folder, made
// new with the mode a new file gets, then given the mode, owner and group of the file it
// replaces). commit() flushes every temporary to disk, checks the outputs again, and renames
// the temporaries onto their outputs one after the other. A fault before the renames, or the
// object's end without a commit, removes the temporaries and leaves every output as it was. A
// rename that fails once others have been done (a full folder, a file put in the way meanwhile)
// leaves the outputs before it new and the ones after it as they were: each file is whole,
// either the earlier one or the new one, never a partial file, and the error says which were
// replaced.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ReportOutputs {
  public:
    // A file the run writes, under the name its messages give it ("--csv", "the CSV file").
    struct Output {
        std::string name;
        std::string path;
    };
    // A file the run reads ("the database"). A path that names no file (an ODBC source, a
    // server's address, a file that is not there) has nothing an output could overwrite.
    struct Input {
        std::string name;
        std::string path;
    };

    // Checks every output against the rules above; a ryx::Error for the first that breaks one.
    ReportOutputs(std::vector<Output> outputs, std::vector<Input> inputs);
    // Removes every temporary file not yet renamed onto its output.
    ~ReportOutputs();
    ReportOutputs(const ReportOutputs&) = delete;
    ReportOutputs& operator=(const ReportOutputs&) = delete;

    const std::vector<Output>& outputs() const { return outputs_; }

    // The open descriptor of output `i`'s temporary file, made on the first call, for reading and
    // writing (a checksum reads back what was written); the caller writes the whole output into
    // it and leaves it open. A ryx::Error naming the output when the file cannot be made.
    int temporary(size_t i);
    // Writes `bytes` whole into output `i`'s temporary file; a ryx::Error naming the output.
    void write(size_t i, std::string_view bytes);

    // Flushes every temporary to disk and renames each onto its output: every output must have
    // been written. A ryx::Error naming the output at fault, and the outputs already replaced.
    void commit();

  private:
    struct Staged {
        std::string path;  // empty: not made yet, or renamed
        int fd = -1;
    };

    void check() const;
    void discard(Staged& staged);

    std::vector<Output> outputs_;
    std::vector<Input> inputs_;
    std::vector<Staged> staged_;
};
