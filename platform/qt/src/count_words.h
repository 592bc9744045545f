// The agency list's count line in the widget's language: the words of the translation the host
// installed and the thousands separator of the widget's locale, set again when either changes.
#pragma once

#include <QObject>

#include "ryx/count_texts.h"

class QWidget;

namespace ryx {
class RYXAgencySelection;
}

namespace ryx::qt {

class CountWords : public QObject {
  public:
    CountWords(QWidget* widget, RYXAgencySelection& control);
    bool eventFilter(QObject* watched, QEvent* e) override;

    // The count line's words in the installed translation; the English ones without one.
    static CountTexts translated(const QLocale& locale);

  private:
    QWidget* widget_;
    RYXAgencySelection& control_;
};

}  // namespace ryx::qt
