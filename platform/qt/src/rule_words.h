// The date range's rule notes in the language of the translation the host installed, set again
// when it changes.
#pragma once

#include <QObject>

#include "ryx/date_rule_texts.h"

class QWidget;

namespace ryx {
class RYXDateRange;
}

namespace ryx::qt {

class RuleWords : public QObject {
  public:
    RuleWords(QWidget* widget, RYXDateRange& control);
    bool eventFilter(QObject* watched, QEvent* e) override;

    // The rule notes' words in the installed translation; the English ones without one.
    static DateRuleTexts translated();

  private:
    QWidget* widget_;
    RYXDateRange& control_;
};

}  // namespace ryx::qt
