/*
 * Translates a context-menu command name for display in the MenuWords context. The command list
 * exists only so that translation tools extract those names.
 */
#include "menu_words.h"

#include <QCoreApplication>

namespace ryx::qt {
namespace {

// Every command the controls offer, so that the translations hold them.
[[maybe_unused]] const char* const kCommands[] = {
    QT_TRANSLATE_NOOP("ryx::qt::MenuWords", "This month"),
    QT_TRANSLATE_NOOP("ryx::qt::MenuWords", "Last month"),
    QT_TRANSLATE_NOOP("ryx::qt::MenuWords", "This quarter"),
    QT_TRANSLATE_NOOP("ryx::qt::MenuWords", "Last quarter"),
    QT_TRANSLATE_NOOP("ryx::qt::MenuWords", "This financial year"),
    QT_TRANSLATE_NOOP("ryx::qt::MenuWords", "Last financial year"),
    QT_TRANSLATE_NOOP("ryx::qt::MenuWords", "Year to date"),
    QT_TRANSLATE_NOOP("ryx::qt::MenuWords", "Financial year to date"),
    QT_TRANSLATE_NOOP("ryx::qt::MenuWords", "Pick pasted codes"),
};

}  // namespace

// A name with no translation comes back unchanged, because QCoreApplication::translate returns the
// source text when nothing matches.
QString menuCommandText(const std::string& command) {
    return QCoreApplication::translate("ryx::qt::MenuWords", command.c_str());
}

}  // namespace ryx::qt
