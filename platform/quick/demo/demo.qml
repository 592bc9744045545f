// The demo report-selection screen in Qt Quick: the four controls, what the report receives
// from them, and the report run on the sample policies.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RYXReport

ApplicationWindow {
    id: window
    title: "RYXReport: report selection (Qt Quick)"
    width: 980
    height: 620
    visible: true

    required property string databaseName
    required property QtObject report

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        ColumnLayout {
            spacing: 6
            Layout.fillHeight: true
            RYXPolicyStatus {
                objectName: "statuses"
                stretch: true
            }
            RYXAgencySelection {
                objectName: "agencies"
                showSearch: true
                stretch: true
                fillInBackground: true
                databaseName: window.databaseName
                Layout.fillHeight: true
            }
            RYXDateRange {
                objectName: "dates"
                dateStyle: 3
            }
            RYXRangeSelector {
                objectName: "range"
                controlType: "policyno"
            }
        }

        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true
            Layout.fillHeight: true
            Label {
                text: "What the report receives"
                font.bold: true
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                TextArea {
                    objectName: "receives"
                    readOnly: true
                    text: window.report.receives
                    font.family: "monospace"
                    Accessible.name: "What the report receives"
                }
            }
            Button {
                objectName: "run"
                text: "&Run report"
                // Said without the mark of its access letter.
                Accessible.name: "Run report"
                onClicked: window.report.run()
            }
            Label {
                objectName: "result"
                text: window.report.result
                Accessible.name: text
            }
        }
    }
    Shortcut {
        sequence: "Ctrl+R"
        onActivated: window.report.run()
    }
}
