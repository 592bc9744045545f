#include "picked_codes.h"

#include "ryx/errors.h"

namespace ryx::agency {
namespace {

// Beyond this the text's room is no longer taken in advance, whatever the estimate, and the
// text grows as it is written: a few first codes much longer than the rest can never make it
// ask for gigabytes.
constexpr size_t kMostReserved = size_t{64} << 20;

}  // namespace

size_t countPicked(std::span<const uint8_t> flags) {
    size_t picked = 0, i = 0;
    for (; i + 8 <= flags.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, flags.data() + i, 8);
        picked += static_cast<size_t>((word * 0x0101010101010101u) >> 56);
    }
    for (; i < flags.size(); ++i)
        picked += flags[i] != 0;
    return picked;
}

void reserveForCodes(std::string& text, std::span<const std::optional<std::string_view>> first,
                     size_t picked, size_t extra) {
    size_t bytes = 0;
    for (const std::optional<std::string_view>& code : first)
        bytes += code ? code->size() : 0;
    const size_t each = (bytes + first.size() - 1) / first.size() + extra;
    const size_t room = each == 0 || picked <= kMostReserved / each ? picked * each : kMostReserved;
    text.reserve(text.size() + 1 + std::min(room, kMostReserved));
}

// The plain syntax joins the picked codes with nothing between them, and "+" (or nothing) and
// "-" stand for every agency and for the table's agencies. A pick that cannot be written so
// without naming another set (an empty code, or a code "+" or "-" picked alone) would make the
// report cover agencies the clerk did not pick: it is refused.
[[noreturn]] void refusePlainPick(const std::string& joined, bool emptyCode) {
    std::string why;
    if (emptyCode)
        why = "a picked agency has an empty code, which the plain criterion cannot write";
    else
        why = "the picked agency code \"" + joined + "\" reads as " +
              (joined == "-" ? "the agencies of the table" : "every agency") +
              " in the plain criterion";
    throw CriterionError(why + ": read the criterion with CrystalStyle True");
}

[[noreturn]] void refuseTooLong(std::string_view what, std::span<const uint8_t> picked) {
    throw OverflowError(std::string(what) + " of " + std::to_string(countPicked(picked)) +
                        " picked rows is too long to hold in memory");
}

}  // namespace ryx::agency
