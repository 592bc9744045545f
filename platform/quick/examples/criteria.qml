// A report's criteria screen in Qt Quick: the four controls and what the report receives.
import QtQuick.Controls
import QtQuick.Layouts
import RYXReport

ColumnLayout {
    spacing: 6

    RYXDateRange {
        id: period
        financialYearStart: 4
    }
    RYXPolicyStatus {
        id: statuses
    }
    RYXRangeSelector {
        id: policies
        controlType: "policyno"
    }
    RYXAgencySelection {
        id: agencies
        showSearch: true
        fillInBackground: true
        onDatabaseError: message => console.warn(message)
    }
    Label {
        text: agencies.countText + " | " + statuses.returnedText + " | " + policies.startText
    }
}
