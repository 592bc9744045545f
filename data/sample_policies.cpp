#include "sample_policies.h"

#include <array>
#include <cstdio>
#include <set>

namespace ryx::data {
namespace {

// splitmix64: a small generator whose numbers are the same on every machine and library.
class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    uint64_t below(uint64_t n) { return next() % n; }

  private:
    uint64_t state_;
};

// The statuses and how many policies of a thousand have each.
constexpr std::array<std::pair<char, int>, 8> kStatusShares{
    {{'I', 550}, {'L', 120}, {'P', 60}, {'F', 80}, {'S', 70}, {'M', 60}, {'D', 20}, {'R', 40}}};

char status(Random& random) {
    int n = static_cast<int>(random.below(1000));
    for (const auto& [code, share] : kStatusShares) {
        if (n < share) return code;
        n -= share;
    }
    return 'I';
}

// The day `days` after 1 January 1970, as "yyyy-mm-dd" (the proleptic Gregorian calendar).
std::string isoDay(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(year),
                  static_cast<int>(month), static_cast<int>(day));
    return text;
}

constexpr int64_t kFirstDay = 9131;         // 1 January 1995
constexpr int64_t kDays = 25 * 365 + 6;     // to 31 December 2019
constexpr int64_t kRecentFirstDay = 18262;  // 1 January 2020
constexpr size_t kRecentPerYear = 4000;     // as many a year as from 1995 to 2019
constexpr size_t kOutsideAgencies = 40;

// The days from 1 January 1970 to 1 January of `year`.
int64_t daysBeforeYear(int64_t year) {
    const int64_t y = year - 1;
    return 365 * (y - 1969) + (y / 4 - 1969 / 4) - (y / 100 - 1969 / 100) + (y / 400 - 1969 / 400);
}

// Codes of agencies that have left the table: the table's letters, other numbers.
std::vector<std::string> outsideAgencies(const std::vector<std::string>& agencies, Random& random) {
    const std::set<std::string> inTable(agencies.begin(), agencies.end());
    std::set<std::string> taken;
    std::vector<std::string> codes;
    while (codes.size() < kOutsideAgencies && !agencies.empty()) {
        const std::string& model = agencies[random.below(agencies.size())];
        const std::string code = model.substr(0, 2) + std::to_string(1000 + random.below(9000));
        if (!inTable.count(code) && taken.insert(code).second) codes.push_back(code);
    }
    return codes;
}

// An SQL text literal.
std::string quoted(const std::string& text) {
    std::string literal = "'";
    for (const char c : text) {
        if (c == '\'') literal += '\'';
        literal += c;
    }
    return literal + "'";
}

// `count` policies numbered from `firstNumber`, commencing on one of `days` days from `firstDay`.
void addPolicies(std::vector<SamplePolicy>& policies, Random& random,
                 const std::vector<std::string>& agencies, const std::vector<std::string>& outside,
                 size_t count, int64_t firstNumber, int64_t firstDay, int64_t days) {
    for (size_t i = 0; i < count; ++i) {
        SamplePolicy p;
        p.number = firstNumber + static_cast<int64_t>(i);
        p.status = status(random);
        // One policy in a hundred has no agency, nine are of agencies not in the table.
        const uint64_t share = random.below(100);
        if (share >= 10 && !agencies.empty())
            p.agency = agencies[random.below(agencies.size())];
        else if (share >= 1 && !outside.empty())
            p.agency = outside[random.below(outside.size())];
        p.commenced = isoDay(firstDay + static_cast<int64_t>(random.below(days)));
        p.premiumPaise = 100000 + static_cast<int64_t>(random.below(5900000));
        policies.push_back(std::move(p));
    }
}

}  // namespace

std::vector<SamplePolicy> samplePolicies(const std::vector<std::string>& agencies, size_t count,
                                         uint64_t seed, int lastYear) {
    Random random(seed);
    const std::vector<std::string> outside = outsideAgencies(agencies, random);
    std::vector<SamplePolicy> policies;
    const size_t recentYears = lastYear >= 2020 ? static_cast<size_t>(lastYear - 2019) : 0;
    policies.reserve(count + recentYears * kRecentPerYear);
    addPolicies(policies, random, agencies, outside, count, 1000001, kFirstDay, kDays);
    // The years since: a stream of their own, so that the policies up to 2019 stay as they were.
    Random recent(seed + 1);
    addPolicies(policies, recent, agencies, outside, recentYears * kRecentPerYear,
                1000001 + static_cast<int64_t>(count), kRecentFirstDay,
                daysBeforeYear(lastYear + 1) - kRecentFirstDay);
    return policies;
}

std::string policiesScript(const std::vector<SamplePolicy>& policies) {
    // SQLite keeps the dates as the texts given; PostgreSQL as dates.
    std::string sql =
        "-- The sample policies, made by ryx-build-database from a fixed seed.\n"
        "BEGIN;\n"
        "CREATE TABLE Policies (\n"
        "  PolicyNo  INTEGER NOT NULL PRIMARY KEY,\n"
        "  StatusCd  TEXT NOT NULL,\n"
        "  AgencyCd  TEXT,\n"
        "  Commenced DATE NOT NULL,\n"
        "  Premium   NUMERIC(12,2) NOT NULL\n"
        ");\n";
    constexpr size_t kRowsPerInsert = 500;
    for (size_t i = 0; i < policies.size(); ++i) {
        const SamplePolicy& p = policies[i];
        sql += i % kRowsPerInsert == 0
                   ? "INSERT INTO Policies (PolicyNo, StatusCd, AgencyCd, Commenced, Premium) "
                     "VALUES\n  "
                   : ",\n  ";
        char premium[32];
        std::snprintf(premium, sizeof premium, "%lld.%02lld",
                      static_cast<long long>(p.premiumPaise / 100),
                      static_cast<long long>(p.premiumPaise % 100));
        sql += "(" + std::to_string(p.number) + ", '" + p.status + "', " +
               (p.agency ? quoted(*p.agency) : std::string("NULL")) + ", '" + p.commenced + "', " +
               premium + ")";
        if (i % kRowsPerInsert == kRowsPerInsert - 1 || i + 1 == policies.size()) sql += ";\n";
    }
    sql +=
        "CREATE INDEX PoliciesStatus ON Policies (StatusCd);\n"
        "CREATE INDEX PoliciesAgency ON Policies (AgencyCd);\n"
        "CREATE INDEX PoliciesCommenced ON Policies (Commenced);\n"
        "COMMIT;\n"
        "ANALYZE;\n";  // the query planners' figures of the new table
    return sql;
}

}  // namespace ryx::data
