// Places each of the four controls in its Qt widget, sets a criterion on each by code and
// prints what a report would receive.
#include <QApplication>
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

    statuses->control().setDefaultSetting("IF");
    agencies->control().setDefaultSetting("-");  // "Your Agencies": no database needed
    dates->control().setDateStyle(ryx::RYXDtRgStyle::RYXDtRgFinancialYear);
    dates->control().setStartDate("15/05/2001");
    dates->control().setEndDate("10/02/2002");
    range->control().setControlType("policyno");
    range->control().setStartText("1000100");
    range->control().setEndText("1000500");

    std::cout << "RYXReport " << RYX_VERSION_STRING << "\n"
              << "Policy status: " << statuses->control().ReturnedText() << "\n"
              << "Agencies: " << agencies->control().ReturnedText() << "\n"
              << "Dates: " << dates->control().StartDate().toString() << " to "
              << dates->control().EndDate().toString() << "\n"
              << "Policies: " << range->control().StartText() << " to "
              << range->control().EndText() << "\n";
    return 0;
}
