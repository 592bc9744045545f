// The module RYXReport as any Qt Quick program imports it: a date range made, a date set and
// read as a report reads it.
import QtQuick
import RYXReport

Item {
    RYXDateRange {
        id: dates
        startDate: new Date(2001, 4, 15)
    }
    Component.onCompleted: {
        console.log("RYXReport loaded: " + dates.readStartDate());
        Qt.quit();
    }
}
