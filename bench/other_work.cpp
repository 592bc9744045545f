#include "other_work.h"

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ryx::bench {
namespace {

struct CoreTimes {
    long long busy = 0, all = 0;  // in clock ticks
};

// The first line of /proc/stat: user, nice, system, idle, iowait, irq, softirq, steal, ...
CoreTimes coreTimes() {
    std::ifstream stat("/proc/stat");
    std::string cpu;
    long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
    stat >> cpu >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
    const long long busy = user + nice + system + irq + softirq + steal;
    return {busy, busy + idle + iowait};
}

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// This process's CPU time and that of its children that have ended.
double ownSeconds() {
    double total = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        total += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    return total;
}

double ticksPerSecond() {
    return static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The fields of /proc/<pid>/stat after the command's name (which may hold spaces): the state
// first, then the parent, ...; empty when there is no such process.
std::vector<std::string> statFields(const std::string& pid) {
    std::ifstream file("/proc/" + pid + "/stat");
    const std::string line((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    const size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return {};
    std::istringstream rest(line.substr(nameEnd + 1));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;)
        fields.push_back(field);
    return fields;
}

// utime, stime, cutime and cstime (fields 14 to 17 of the file, 11 to 14 here), in seconds.
double treeSeconds(const std::vector<std::string>& fields) {
    if (fields.size() < 15) return 0;
    double ticks = 0;
    for (size_t i = 11; i <= 14; ++i)
        ticks += std::strtod(fields[i].c_str(), nullptr);
    return ticks / ticksPerSecond();
}

}  // namespace

OtherWork::OtherWork() {
    const CoreTimes now = coreTimes();
    busyStart_ = now.busy;
    allStart_ = now.all;
    ownStart_ = ownSeconds();
}

double OtherWork::share(double runServerSeconds) const {
    const CoreTimes now = coreTimes();
    const double all = static_cast<double>(now.all - allStart_) / ticksPerSecond();
    if (all <= 0) return 0;
    const double busy = static_cast<double>(now.busy - busyStart_) / ticksPerSecond();
    const double other = busy - (ownSeconds() - ownStart_) - runServerSeconds;
    return other > 0 ? other / all : 0;
}

double processTreeSeconds(pid_t pid) {
    const std::string parent = std::to_string(pid);
    const std::vector<std::string> own = statFields(parent);
    if (own.empty()) return 0;
    double total = treeSeconds(own);
    DIR* processes = opendir("/proc");
    if (!processes) return total;
    while (const dirent* entry = readdir(processes)) {
        const std::string name = entry->d_name;
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::vector<std::string> fields = statFields(name);
        if (fields.size() > 1 && fields[1] == parent) total += treeSeconds(fields);
    }
    closedir(processes);
    return total;
}

}  // namespace ryx::bench
