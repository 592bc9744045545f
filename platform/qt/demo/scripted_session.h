#pragma once

#include <QString>

class DemoWindow;

// Works the screen as a user would (clicks, typing, Tab), prints what the report receives
// from each control, runs the report and prints its heading, count and total and the CSV and
// PDF files it writes beside the screenshot, and saves the screenshot. Returns the process
// exit status.
int runScriptedSession(DemoWindow& window, const QString& screenshot);
