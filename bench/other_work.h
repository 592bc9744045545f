// Whether the machine was quiet while the benchmarks ran: the share of its cores that work
// other than the run's own took. A run on a busy machine says so under its table, because the
// rows near their targets may then give other verdicts than on a quiet one.
#pragma once

#include <sys/types.h>

namespace ryx::bench {

class OtherWork {
  public:
    OtherWork();  // starts counting
    // The share, from 0 to 1, of every core's time since the start that went to other work: the
    // cores' busy time (/proc/stat, time the host gave to other machines included) less the CPU
    // time of this process, of its children and of `runServerSeconds`, the run's server's.
    double share(double runServerSeconds) const;

  private:
    long long busyStart_ = 0, allStart_ = 0;
    double ownStart_ = 0;
};

// The CPU seconds of a process, of its children that have ended and of those still running,
// from /proc; 0 when there is no such process.
double processTreeSeconds(pid_t pid);

}  // namespace ryx::bench
