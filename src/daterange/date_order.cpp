/*
 * Moves date texts between the day-first "dd/mm/yyyy" form the rules read and the order a date box
 * shows. Each order has a layout in kOrders giving its box mask, its pattern and the place of each
 * field. shownInOrder and dayFirstText copy every field from its place in one form to its place in
 * the other. A text that is not exactly kDateLength long passes through unchanged.
 */
#include "ryx/date_order.h"

#include <array>

#include "ryx/date_text.h"

namespace ryx {
namespace {

// The date text every rule reads: day, month and year in these places of "dd/mm/yyyy".
struct FieldPlace {
    size_t at, width;
};
// Indexed by the value of DateFieldKind, so these must stay in the order day, month, year.
constexpr FieldPlace kDayFirstPlaces[] = {{0, 2}, {3, 2}, {6, 4}};  // day, month, year
constexpr size_t kDateLength = 10;

struct OrderLayout {
    std::string_view mask, pattern;
    std::array<DateBoxField, 3> fields;
};

using K = DateFieldKind;
constexpr std::array<OrderLayout, 3> kOrders{{
    {"##/##/####", "dd/mm/yyyy", {{{K::Day, 0, 0, 2}, {K::Month, 2, 3, 5}, {K::Year, 5, 6, 10}}}},
    {"##/##/####", "mm/dd/yyyy", {{{K::Month, 0, 0, 2}, {K::Day, 2, 3, 5}, {K::Year, 5, 6, 10}}}},
    {"####/##/##", "yyyy/mm/dd", {{{K::Year, 0, 0, 4}, {K::Month, 4, 5, 7}, {K::Day, 7, 8, 10}}}},
}};

const OrderLayout& layoutOf(RYXDtRgDateOrder order) {
    const auto i = static_cast<size_t>(order);
    // An order outside kOrders falls back to day first.
    return kOrders[i < kOrders.size() ? i : 0];
}

FieldPlace dayFirstPlace(DateFieldKind kind) {
    return kDayFirstPlaces[static_cast<size_t>(kind)];
}

}  // namespace

std::string_view dateMask(RYXDtRgDateOrder order) {
    return layoutOf(order).mask;
}

std::span<const DateBoxField, 3> dateBoxFields(RYXDtRgDateOrder order) {
    return layoutOf(order).fields;
}

std::string_view datePattern(RYXDtRgDateOrder order) {
    return layoutOf(order).pattern;
}

std::string shownInOrder(std::string_view dayFirst, RYXDtRgDateOrder order) {
    if (dayFirst.size() != kDateLength) return std::string(dayFirst);
    // The '/' fill supplies the separators, and each field overwrites only its own width, so the
    // text stays ten long. For year first, "01/05/2000" puts "2000" at 0, "05" at 5 and "01" at 8,
    // giving "2000/05/01".
    std::string shown(dayFirst.size(), '/');
    for (const DateBoxField& f : layoutOf(order).fields) {
        const FieldPlace from = dayFirstPlace(f.kind);
        shown.replace(static_cast<size_t>(f.first), from.width,
                      dayFirst.substr(from.at, from.width));
    }
    return shown;
}

std::string dayFirstText(std::string_view shown, RYXDtRgDateOrder order) {
    if (shown.size() != kDateLength) return std::string(shown);
    std::string dayFirst(shown.size(), '/');
    for (const DateBoxField& f : layoutOf(order).fields) {
        const FieldPlace to = dayFirstPlace(f.kind);
        dayFirst.replace(to.at, to.width, shown.substr(static_cast<size_t>(f.first), to.width));
    }
    return dayFirst;
}

std::string formatDate(const CivilDate& d, RYXDtRgDateOrder order) {
    return shownInOrder(formatDate(d), order);
}

}  // namespace ryx
