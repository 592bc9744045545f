// Values of the Qt properties that the controls do not take, as a host's setProperty() and a
// .ui file write them, and the warnings Qt's message handler receives.
#pragma once

#include <QColor>
#include <QStringList>
#include <QVariant>
#include <climits>
#include <initializer_list>

namespace ryx::testing {

struct BadWrite {
    const char* widget;  // the class, without its namespace
    const char* property;
    QVariant value;
    const char* shows;  // what the refusal's message shows of the value
    const char* ui;     // the same value in a .ui file
};

// A colour out of range in a .ui file is an invalid QColor, as QColor() is.
inline const BadWrite kBadWrites[] = {
    {"DateRangeWidget", "AllowBlank", 256, "256", "<number>256</number>"},
    {"DateRangeWidget", "AllowBlank", -1, "-1", "<number>-1</number>"},
    {"DateRangeWidget", "DateStyle", INT_MAX, "2147483647", "<number>2147483647</number>"},
    {"DateRangeWidget", "DateStyle", -1, "-1", "<number>-1</number>"},
    {"DateRangeWidget", "DateStyle", 4, "4", "<number>4</number>"},
    {"DateRangeWidget", "DateOrder", 3, "3", "<number>3</number>"},
    {"DateRangeWidget", "DateOrder", -1, "-1", "<number>-1</number>"},
    {"DateRangeWidget", "CalendarPosition", 300, "300", "<number>300</number>"},
    {"DateRangeWidget", "CalendarPosition", 4, "4", "<number>4</number>"},
    {"DateRangeWidget", "CalendarPosition", INT_MIN, "-2147483648", "<number>-2147483648</number>"},
    {"DateRangeWidget", "FinancialYearStart", 0, "0", "<number>0</number>"},
    {"DateRangeWidget", "FinancialYearStart", 13, "13", "<number>13</number>"},
    {"DateRangeWidget", "Month", 13, "13", "<number>13</number>"},
    {"DateRangeWidget", "Month", -1, "-1", "<number>-1</number>"},
    {"DateRangeWidget", "Year", 1599, "1599", "<number>1599</number>"},
    {"DateRangeWidget", "Year", 2201, "2201", "<number>2201</number>"},
    {"DateRangeWidget", "BackColor", QColor(), "colour",
     "<color><red>300</red><green>0</green><blue>0</blue></color>"},
    {"RangeSelectorWidget", "TextType", 3, "3", "<number>3</number>"},
    {"RangeSelectorWidget", "MaxLength", -1, "-1", "<number>-1</number>"},
    {"RangeSelectorWidget", "MaxLength", INT_MIN, "-2147483648", "<number>-2147483648</number>"},
    {"RangeSelectorWidget", "ForeColor", QColor(), "colour",
     "<color><red>0</red><green>-1</green><blue>0</blue></color>"},
    {"AgencySelectionWidget", "ButtonBackColor", QColor(), "colour",
     "<color><red>0</red><green>0</green><blue>256</blue></color>"},
    {"PolicyStatusWidget", "TitleColor", QColor(), "colour",
     "<color><red>999</red><green>999</green><blue>999</blue></color>"},
};

// The warnings Qt's message handler receives while it lives.
class WarningLog {
  public:
    WarningLog() : previous_(qInstallMessageHandler(&WarningLog::handle)) { current() = this; }
    ~WarningLog() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    // Whether one warning holds every one of the texts.
    bool holds(std::initializer_list<QString> texts) const {
        for (const QString& message : messages_) {
            bool all = true;
            for (const QString& t : texts)
                all = all && message.contains(t);
            if (all) return true;
        }
        return false;
    }
    std::string all() const { return messages_.join("\n").toStdString(); }

  private:
    static WarningLog*& current() {
        static WarningLog* log = nullptr;
        return log;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg && current()) current()->messages_ << message;
    }

    QtMessageHandler previous_;
    QStringList messages_;
};

}  // namespace ryx::testing
