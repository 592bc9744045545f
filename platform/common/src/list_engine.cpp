#include <algorithm>
#include <functional>

#include "ryx/common/list_engine.h"

#include "ryx/errors.h"
#include "ryx/events.h"

namespace ryx::common {

void ListEngine::checkRow(int32_t row, const char* what) const {
    if (row < 0 || row >= count())
        throw IndexError(std::string(what) + ": row " + std::to_string(row) + " is not in " +
                         name_ + ", which has " + std::to_string(count()) + " rows");
}

std::string ListEngine::text(int32_t row) const {
    checkRow(row, "List");
    return rows_.text(row);
}

bool ListEngine::selected(int32_t row) const {
    checkRow(row, "Selected");
    return rows_.selected(row);
}

ListEngine::Change ListEngine::setSelected(int32_t row, bool v) {
    checkRow(row, "Selected");
    const bool changed = rows_.setSelected(row, row, v);
    return {.picks = changed, .click = changed};
}

ListEngine::Change ListEngine::setSelectedRange(int32_t first, int32_t last, bool v) {
    if (first > last) return {};
    checkRow(first, "Selected");
    checkRow(last, "Selected");
    const bool changed = rows_.setSelected(first, last, v);
    return {.picks = changed, .click = changed};
}

ListEngine::Change ListEngine::setSelectedRows(std::span<const int32_t> rows, bool v) {
    for (const int32_t row : rows)
        checkRow(row, "Selected");
    const bool changed = rows_.setSelected(rows, v) > 0;
    return {.picks = changed, .click = changed};
}

// Rows in order are all in the list when the first and the last are: a search's million rows
// cost one comparison each. Others are looked at one by one, for the first fault.
void ListEngine::setShownRows(std::vector<int32_t> rows,
                              const std::function<void()>& beforeChange) {
    const bool inOrder =
        std::adjacent_find(rows.begin(), rows.end(), std::greater_equal<>()) == rows.end();
    if (!inOrder || (!rows.empty() && (rows.front() < 0 || rows.back() >= count()))) {
        for (size_t i = 0; i < rows.size(); ++i) {
            checkRow(rows[i], "Shown");
            if (i > 0 && rows[i] <= rows[i - 1])
                throw IndexError("Shown: the rows of " + name_ +
                                 " must be listed in order, each once");
        }
    }
    if (beforeChange) beforeChange();
    rows_.show(std::move(rows));
}

ListEngine::Change ListEngine::setListIndex(int32_t row) {
    if (row != -1) checkRow(row, "ListIndex");
    const bool changed = rows_.setCurrent(row);
    return {.current = changed, .click = changed};
}

// The moves keep to the rows shown. With no row current, Down and Page Up land on the first
// row shown and Page Down a page further on; Up goes nowhere.
ListEngine::Change ListEngine::keyDown(int16_t keyCode) {
    constexpr int32_t page = kPageRows;
    const int32_t current = rows_.current();
    const int32_t shown = rows_.shownCount();
    switch (keyCode) {
        case vk::Up:
            return moveTo(rows_.step(current, -1));
        case vk::Down:
            return moveTo(rows_.step(current, 1));
        case vk::PageUp:
            return moveTo(current >= 0 ? rows_.step(current, -page) : rows_.step(-1, 1));
        case vk::PageDown:
            return moveTo(rows_.step(current, page));
        case vk::Home:
            return shown > 0 ? moveTo(rows_.shownRow(0)) : Change{};
        case vk::End:
            return shown > 0 ? moveTo(rows_.shownRow(shown - 1)) : Change{};
        default:
            return {};
    }
}

ListEngine::Change ListEngine::moveTo(int32_t row) {
    if (row < 0 || row >= count() || !rows_.setCurrent(row)) return {};
    return {.current = true, .click = true};
}

ListEngine::Change ListEngine::keyChar(int16_t keyChar, TypeAhead::Clock::time_point at) {
    const auto c = static_cast<uint16_t>(keyChar);
    if (c == vk::Space) {
        // With no current row the caret stands on the first row shown, as a list shows it.
        const int32_t row = rows_.current() >= 0 ? rows_.current() : rows_.step(-1, 1);
        return row >= 0 ? toggle(row) : Change{};
    }
    if (c > vk::Space && c != 127) return moveTo(typeAhead_.key(rows_, c, at));
    return {};
}

ListEngine::Change ListEngine::clickRow(int32_t row) {
    checkRow(row, "Click");
    if (rows_.positionOf(row) < 0)
        throw IndexError("Click: row " + std::to_string(row) + " of " + name_ + " is hidden");
    return toggle(row);
}

ListEngine::Change ListEngine::toggle(int32_t row) {
    rows_.setSelected(row, row, !rows_.selected(row));
    rows_.setCurrent(row);
    return {.picks = true, .current = true, .click = true};
}

}  // namespace ryx::common
