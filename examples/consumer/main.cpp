// Places each of the four controls in its Qt widget, sets a criterion on each through the
// widgets' Qt API, counts the changes they announce and prints what a report would receive.
#include <QApplication>
#include <QDate>
#include <QWidget>
#include <iostream>

#include "ryx/qt/widgets.h"
#include "ryx/version.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget form;
    auto* statuses = new ryx::qt::PolicyStatusWidget(&form);
    auto* agencies = new ryx::qt::AgencySelectionWidget(&form);
    auto* dates = new ryx::qt::DateRangeWidget(&form);
    auto* range = new ryx::qt::RangeSelectorWidget(&form);
    int changes = 0;
    for (ryx::qt::ControlHost* control :
         {static_cast<ryx::qt::ControlHost*>(statuses),
          static_cast<ryx::qt::ControlHost*>(agencies), static_cast<ryx::qt::ControlHost*>(dates),
          static_cast<ryx::qt::ControlHost*>(range)})
        QObject::connect(control, &ryx::qt::ControlHost::criterionChanged, [&] { ++changes; });

    statuses->setTitleColor(QColor(128, 0, 0));  // a design property: no criterion changes
    statuses->setDefaultSetting("IF");
    agencies->setDefaultSetting("-");  // "Your Agencies": no database needed
    dates->setDateStyle(ryx::qt::DateRangeWidget::RYXDtRgFinancialYear);
    dates->setStartDate(QDate(2001, 5, 15));
    dates->setEndDate(QDate(2002, 2, 10));
    range->setControlType("policyno");
    range->setStartText("1000100");
    range->setEndText("1000500");

    std::cout << "RYXReport " << RYX_VERSION_STRING << "\n"
              << "Policy status: " << statuses->returnedText().toStdString() << "\n"
              << "Agencies: " << agencies->returnedText().toStdString() << "\n"
              << "Dates: " << dates->control().StartDate().toString() << " to "
              << dates->control().EndDate().toString() << "\n"
              << "Policies: " << range->startText().toStdString() << " to "
              << range->endText().toStdString() << "\n"
              << "Changes announced: " << changes << " ("
              << qobject_cast<ryx::qt::DateRangeWidget*>(static_cast<QWidget*>(dates))
                     ->metaObject()
                     ->className()
              << ")\n";
    return 0;
}
