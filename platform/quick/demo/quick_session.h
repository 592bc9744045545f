#pragma once

#include <QQuickWindow>
#include <QString>

#include "demo_report.h"

// Works the screen as a clerk would (the keyboard alone), picking what the widgets demo's
// session picks and typing what it types, prints what the report receives from each control,
// runs the report and prints its heading, count and total, and saves the screen's picture in
// `screenshot` unless it is empty. Returns the process exit status.
int runQuickSession(QQuickWindow& window, const DemoReport::Items& items, DemoReport& report,
                    const QString& screenshot);
