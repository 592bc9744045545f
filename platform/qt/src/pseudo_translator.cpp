#include "pseudo_translator.h"

#include <QtGlobal>
#include <cstring>
#include <utility>

namespace ryx::qt {
namespace {

// The letters with an accent in every font's Latin range; the others as they are.
constexpr char16_t kAccentedLower[] =
    u"\u00e1b\u00e7\u010f\u00e9f\u011d\u0125\u00ed\u0135"
    u"\u0137\u013am\u00f1\u00f3pq\u0155\u0161\u0163\u00fav"
    u"\u0175x\u00fd\u017e";
constexpr char16_t kAccentedUpper[] =
    u"\u00c1B\u00c7\u010e\u00c9F\u011c\u0124\u00cd\u0134"
    u"\u0136\u0139M\u00d1\u00d3PQ\u0154\u0160\u0162\u00daV"
    u"\u0174X\u00dd\u017d";

QChar accented(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') return QChar(kAccentedLower[u - u'a']);
    if (u >= u'A' && u <= u'Z') return QChar(kAccentedUpper[u - u'A']);
    return c;
}

bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// How long the piece kept as it is at `i` is: a place for a number ("%1", "%L2", "%n"), an
// access mark with its letter ("&S", "&&"), a named place ("{picked}"), a tag or an entity
// ("<u>", "&amp;").
qsizetype keptLength(const QString& text, qsizetype i) {
    const qsizetype size = text.size();
    if (text[i] == u'%') {
        qsizetype j = i + 1;
        if (j < size && text[j] == u'L') ++j;
        if (j < size && text[j] == u'n') return j + 1 - i;
        while (j < size && text[j].isDigit())
            ++j;
        return j > i + 1 && text[j - 1].isDigit() ? j - i : 0;
    }
    for (const auto& [open, close] : {std::pair{u'<', u'>'}, std::pair{u'{', u'}'}}) {
        if (text[i] != open) continue;
        const qsizetype end = text.indexOf(close, i);
        return end < 0 ? 0 : end + 1 - i;
    }
    if (text[i] == u'&' && i + 1 < size) {
        qsizetype j = i + 1;
        while (j < size && isAsciiLetter(text[j]))
            ++j;
        if (j < size && text[j] == u';' && j > i + 1) return j + 1 - i;
        return 2;
    }
    return 0;
}

}  // namespace

QString PseudoTranslator::translate(const char* context, const char* sourceText,
                                    const char* disambiguation, int n) const {
    (void)disambiguation;
    (void)n;
    // Only the widgets' own texts: the host's and Qt's stay as they are.
    if (!context || std::strncmp(context, "ryx::", 5) != 0 || !sourceText) return {};
    return lengthened(QString::fromUtf8(sourceText));
}

// Every word longer by 40 % of its letters (its first letters again), the whole text at least
// 40 % longer than it was.
QString PseudoTranslator::lengthened(const QString& text) {
    QString out;
    QString word;
    auto endWord = [&] {
        out += word;
        out += word.left((word.size() * 2 + 4) / 5);
        word.clear();
    };
    for (qsizetype i = 0; i < text.size();) {
        if (const qsizetype kept = keptLength(text, i); kept > 0) {
            endWord();
            out += text.mid(i, kept);
            i += kept;
        } else if (isAsciiLetter(text[i])) {
            word += accented(text[i++]);
        } else {
            endWord();
            out += text[i++];
        }
    }
    endWord();
    const qsizetype wanted = (text.size() * 7 + 4) / 5;
    if (out.size() < wanted) out += QString(wanted - out.size(), QChar(u'\u00b7'));
    return out;
}

}  // namespace ryx::qt
