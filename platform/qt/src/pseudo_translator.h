// A made-up language for layout checks: each of the widgets' texts with its letters accented
// and 40 % longer, as a long language would need. The access letters, the places numbers go
// ("%1", "%n") and tags stay as they are, so that the texts still work.
#pragma once

#include <QTranslator>

namespace ryx::qt {

class PseudoTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
    static QString lengthened(const QString& text);
};

}  // namespace ryx::qt
