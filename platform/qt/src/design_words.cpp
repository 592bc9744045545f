/*
 * Holds the designs' fixed captions and tooltips in one table, marked with QT_TRANSLATE_NOOP so
 * the translation tools collect them under the DesignWords context. designText translates a text
 * only when it exactly matches a table entry and returns any other text unchanged, read as UTF-8.
 * designTextsTranslated probes with the table's first entry: when the installed translation gives
 * it back unchanged, the designs count as untranslated.
 */
#include "design_words.h"

#include <QCoreApplication>

namespace ryx::qt {
namespace {

// Every caption and tooltip of the designs, so that the translations hold them.
const char* const kDesignTexts[] = {
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "&Agency Selection"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "Your Agencies"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "All Agencies"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "Deselect All"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "&Search:"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "Pick all shown"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "Unpick all shown"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "Show picked only"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords",
                      "Shows the agencies whose code or name holds what is typed (Ctrl+F)"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "Picks every agency shown (Ctrl+A)"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "Unpicks every agency shown (Ctrl+Shift+A)"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "&Date Range"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "Start"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "End"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "Leave it Blank for Whole Month"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "&Types Of Policies To Include"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "All Policies"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "&Range of Items"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "Leave it Blank for all Items"),
    QT_TRANSLATE_NOOP("ryx::qt::DesignWords", "PopUp List Button (Alt +P)"),
};

}  // namespace

bool designTextsTranslated() {
    return designText(kDesignTexts[0]) != QLatin1String(kDesignTexts[0]);
}

QString designText(std::string_view text) {
    // A linear scan; texts compare character for character, so a caption differing in case or in
    // its access marker is not translated.
    for (const char* design : kDesignTexts)
        if (text == design) return QCoreApplication::translate("ryx::qt::DesignWords", design);
    // A string_view need not end in a null, so its size is passed explicitly.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ryx::qt
