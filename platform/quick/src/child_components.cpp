/*
 * Builds the Qt Quick items behind the widgets, the date box calendar and the text field menu from
 * inline QML source. Each source is compiled once per engine into a QQmlComponent kept as a named
 * child of the engine and reused on later calls. The make functions begin creation in the engine's
 * root context, set parents and any starting property before completing it, and throw WidgetError
 * when the QML yields nothing usable. The calendar popup also gets a CalendarFocus that follows
 * its day for a screen reader.
 */
#include "child_components.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <string>

#include "calendar_focus.h"
#include "ryx/errors.h"

namespace ryx::quick {
namespace {

// Each kind of child as the application's Qt Quick Controls style draws it. The shells set
// what they show; nothing here decides what a control does with input.
struct ChildComponent {
    // The kind componentOf matches for makeChildItem.
    WidgetKind kind;
    // Used in the engine child's object name, which keys the compiled component, and in error
    // messages.
    const char* name;
    // The QML body without imports; componentIn prepends the QtQuick and QtQuick.Controls imports.
    const char* qml;
};

// A row of a list shows its pick as a check; a click reaches the control through the model,
// never the delegate's own toggle. A check box never toggles itself either: the host takes
// every key and click that would toggle it.
constexpr ChildComponent kComponents[] = {
    {WidgetKind::Frame, "Frame",
     "GroupBox { padding: 0; topPadding: 0; font.bold: true; Accessible.role: Accessible.Grouping;"
     " Accessible.name: title }"},
    {WidgetKind::Label, "Label", "Label { wrapMode: Text.WordWrap; clip: true }"},
    {WidgetKind::CheckBox, "CheckBox",
     "CheckBox { property string accessibleName; padding: 0; topPadding: 0; bottomPadding: 0;"
     " topInset: 0; bottomInset: 0;"
     " Accessible.name: accessibleName !== '' ? accessibleName : text }"},
    {WidgetKind::CommandButton, "CommandButton",
     "Button { property string accessibleName; padding: 1; topPadding: 1; bottomPadding: 1;"
     " topInset: 0; bottomInset: 0;"
     " Accessible.name: accessibleName !== '' ? accessibleName : text }"},
    {WidgetKind::Image, "Image",
     "ToolButton { property string accessibleName; padding: 0; focusPolicy: Qt.NoFocus;"
     " Accessible.name: accessibleName }"},
    {WidgetKind::TextBox, "TextBox",
     "TextField { property string accessibleName; padding: 2; topPadding: 1; bottomPadding: 1;"
     " leftPadding: 2; rightPadding: 2; verticalAlignment: TextInput.AlignVCenter;"
     " selectByMouse: true; Accessible.name: accessibleName }"},
    {WidgetKind::MaskedEdit, "MaskedEdit",
     "TextField { property string accessibleName; property string accessibleDescription;"
     " padding: 2; topPadding: 1; bottomPadding: 1; leftPadding: 2; rightPadding: 2;"
     " verticalAlignment: TextInput.AlignVCenter; selectByMouse: true;"
     " Accessible.name: accessibleName; Accessible.description: accessibleDescription }"},
    {WidgetKind::ListBox, "ListBox", R"(ListView {
        id: rows
        property font rowFont
        property real rowHeight: Math.ceil(rowMetrics.height) + 4
        property string accessibleName
        Accessible.role: Accessible.List
        Accessible.name: accessibleName
        clip: true
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        FontMetrics {
            id: rowMetrics
            font: rows.rowFont
        }
        delegate: CheckDelegate {
            required property int index
            required property string rowText
            required property bool picked
            required property bool current
            width: ListView.view ? ListView.view.width : 0
            // A row as tall as its text, whatever the style's own: as many rows as the widgets
            // show.
            height: rows.rowHeight
            padding: 1
            topPadding: 1
            bottomPadding: 1
            font: rows.rowFont
            text: rowText
            checked: picked
            checkable: false
            highlighted: current
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.CheckBox
            Accessible.name: rowText
            Accessible.checkable: true
            // Told after the row's own check, which a screen reader reads as its state.
            Accessible.checked: checked
            // The current row has the focus as a screen reader knows it, while its list has it.
            Accessible.focusable: true
            Accessible.focused: current && rows.activeFocus
            onClicked: ListView.view.model.clickRow(index)
        }
    })"},
};

// The calendar of a date box, as the widgets' calendar behaves: the arrows move by a day or a
// week, Page Up and Page Down by a month, Home and End to the month's first and last day; Enter
// or a click takes the day, Escape or a click elsewhere closes it. The day in focus is told with
// its weekday, month and year.
constexpr ChildComponent kCalendar = {WidgetKind::Image, "Calendar", R"(Popup {
    id: calendar
    property date day
    signal taken(date day)
    focus: true
    padding: 4
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    function moveBy(days) {
        day = new Date(day.getFullYear(), day.getMonth(), day.getDate() + days);
    }
    function moveMonths(months) {
        const last = new Date(day.getFullYear(), day.getMonth() + months + 1, 0).getDate();
        day = new Date(day.getFullYear(), day.getMonth() + months, Math.min(day.getDate(), last));
    }
    contentItem: Column {
        spacing: 2
        Label {
            width: grid.width
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            text: grid.title
        }
        DayOfWeekRow {
            width: grid.width
            locale: grid.locale
        }
        MonthGrid {
            id: grid
            objectName: "days"
            focus: true
            month: calendar.day.getMonth()
            year: calendar.day.getFullYear()
            Accessible.name: calendar.day.toLocaleDateString(Qt.locale(), "dddd, d MMMM yyyy")
            // Each day a cell of the month, its number drawn by a label a screen reader
            // leaves out: the calendar is not read out whole as it opens.
            delegate: Item {
                required property var model
                readonly property bool inFocus:
                    model.day === calendar.day.getDate() && model.month === grid.month
                objectName: inFocus ? "dayInFocus" : ""
                implicitWidth: number.implicitWidth
                implicitHeight: number.implicitHeight
                Accessible.role: Accessible.Cell
                Accessible.name: model.date.toLocaleDateString(Qt.locale(), "dddd, d MMMM yyyy")
                Accessible.focusable: true
                Accessible.focused: inFocus && grid.activeFocus
                Label {
                    id: number
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    text: model.day
                    opacity: model.month === grid.month ? 1 : 0.4
                    font.bold: inFocus
                    Accessible.ignored: true
                    background: Rectangle {
                        visible: number.font.bold
                        color: number.palette.highlight
                        opacity: 0.35
                    }
                }
            }
            onClicked: date => calendar.taken(date)
            Keys.onPressed: event => {
                const moves = {[Qt.Key_Left]: -1, [Qt.Key_Right]: 1, [Qt.Key_Up]: -7, [Qt.Key_Down]: 7};
                if (event.key in moves) calendar.moveBy(moves[event.key]);
                else if (event.key === Qt.Key_PageUp) calendar.moveMonths(-1);
                else if (event.key === Qt.Key_PageDown) calendar.moveMonths(1);
                else if (event.key === Qt.Key_Home) calendar.moveBy(1 - calendar.day.getDate());
                else if (event.key === Qt.Key_End)
                    calendar.day = new Date(calendar.day.getFullYear(), calendar.day.getMonth() + 1, 0);
                else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    calendar.taken(calendar.day);
                else return;
                event.accepted = true;
            }
        }
    }
})"};

// The menu of a text field: entries added one by one, each telling its number when chosen.
// The menu closes after a choice, and the host acts once it has closed.
constexpr ChildComponent kEditMenu = {WidgetKind::TextBox, "EditMenu", R"(Menu {
    id: menu
    objectName: "editMenu"
    signal chosen(int choice)
    property Component entry: Component {
        MenuItem {}
    }
    property Component line: Component {
        MenuSeparator {}
    }
    function addEntry(text, enabled, choice) {
        const made = entry.createObject(menu.contentItem, {text: text, enabled: enabled});
        made.triggered.connect(() => menu.chosen(choice));
        menu.addItem(made);
    }
    function addLine() {
        menu.addItem(line.createObject(menu.contentItem));
    }
})"};

// A linear search of kComponents; a kind with no entry gets the first one, the Frame's GroupBox,
// rather than a failure.
const ChildComponent& componentOf(WidgetKind kind) {
    for (const ChildComponent& c : kComponents)
        if (c.kind == kind) return c;
    return kComponents[0];
}

// The object name, e.g. ryx-quick-Calendar, is the cache key. Keying on the name rather than the
// kind keeps the calendar apart from the Image entry, though both carry WidgetKind::Image.
QQmlComponent& componentIn(QQmlEngine& engine, const ChildComponent& c) {
    const QString name = QStringLiteral("ryx-quick-%1").arg(QLatin1String(c.name));
    if (auto* made = engine.findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly))
        return *made;
    // The engine is the component's parent, so the compiled component lives as long as the engine
    // and is found again by findChild.
    auto* component = new QQmlComponent(&engine, &engine);
    component->setObjectName(name);
    // An empty URL compiles the source from memory; a QML error does not throw here but shows
    // later, when beginCreate returns null and errorString holds the reason.
    component->setData(QByteArray("import QtQuick\nimport QtQuick.Controls\n") + c.qml, QUrl());
    return *component;
}

}  // namespace

// Makes a closed calendar popup over `parent`, its day set to `day`. Its Page keys keep the day
// within the new month, e.g. Page Down from 31 January gives the last day of February, since
// moveMonths takes the smaller of the day and that month's last day.
QObject* makeCalendarPopup(QQmlEngine& engine, QQuickItem* parent, QDate day) {
    QQmlComponent& component = componentIn(engine, kCalendar);
    // Creation is left open so the parent and the day are in place before the bindings on them,
    // such as the grid's month and year, first run.
    QObject* made = component.beginCreate(engine.rootContext());
    if (!made)
        throw WidgetError("cannot make the Qt Quick calendar: " +
                          component.errorString().toStdString());
    // The QObject parent ties the popup's lifetime to the item; the QML parent property is the
    // item a Popup is placed against.
    made->setParent(parent);
    made->setProperty("parent", QVariant::fromValue(parent));
    // Noon keeps the calendar day unchanged when the value becomes a JavaScript date, where a
    // midnight value could fall into the day before under a time zone offset.
    made->setProperty("day", QDateTime(day, QTime(12, 0)));
    component.completeCreate();
    // The helper is parented to the popup and goes with it.
    new CalendarFocus(made);
    // The popup is returned unopened.
    return made;
}

// Makes the empty menu of a text field over `parent`; the caller adds its entries with addEntry
// and addLine and listens for chosen.
QObject* makeEditMenu(QQmlEngine& engine, QQuickItem* parent) {
    QQmlComponent& component = componentIn(engine, kEditMenu);
    QObject* made = component.beginCreate(engine.rootContext());
    if (!made)
        throw WidgetError("cannot make the Qt Quick menu of a text field: " +
                          component.errorString().toStdString());
    // As with the calendar: the item owns the menu, and the menu is placed against the item.
    made->setParent(parent);
    made->setProperty("parent", QVariant::fromValue(parent));
    component.completeCreate();
    return made;
}

// Makes the control drawn for `kind` as a child of `parent`; a kind with no entry of its own gets
// the Frame's.
QQuickItem* makeChildItem(QQmlEngine& engine, WidgetKind kind, QQuickItem* parent) {
    const ChildComponent& c = componentOf(kind);
    QQmlComponent& component = componentIn(engine, c);
    QObject* made = component.beginCreate(engine.rootContext());
    // A failed creation gives null and fails the cast too, so both cases end in the same
    // WidgetError; deleting null does nothing.
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        delete made;
        throw WidgetError(std::string("cannot make the Qt Quick control of a ") + c.name + ": " +
                          component.errorString().toStdString());
    }
    // The parent item puts the control in the visual tree; the QObject parent makes the parent
    // delete it.
    item->setParentItem(parent);
    item->setParent(parent);
    // Completed after parenting, so bindings that read the parent or the view, such as a row's
    // width, see it from their first run.
    component.completeCreate();
    return item;
}

}  // namespace ryx::quick
