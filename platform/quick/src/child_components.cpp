#include "child_components.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <string>

#include "ryx/errors.h"

namespace ryx::quick {
namespace {

// Each kind of child as the application's Qt Quick Controls style draws it. The shells set
// what they show; nothing here decides what a control does with input.
struct ChildComponent {
    WidgetKind kind;
    const char* name;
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
     "CheckBox { property string accessibleName; padding: 0;"
     " Accessible.name: accessibleName !== '' ? accessibleName : text }"},
    {WidgetKind::CommandButton, "CommandButton",
     "Button { property string accessibleName; padding: 1;"
     " Accessible.name: accessibleName !== '' ? accessibleName : text }"},
    {WidgetKind::Image, "Image",
     "ToolButton { property string accessibleName; padding: 0; focusPolicy: Qt.NoFocus;"
     " Accessible.name: accessibleName }"},
    {WidgetKind::TextBox, "TextBox",
     "TextField { property string accessibleName; padding: 2; selectByMouse: true;"
     " Accessible.name: accessibleName }"},
    {WidgetKind::MaskedEdit, "MaskedEdit",
     "TextField { property string accessibleName; padding: 2; selectByMouse: true;"
     " Accessible.name: accessibleName }"},
    {WidgetKind::ListBox, "ListBox", R"(ListView {
        id: rows
        property font rowFont
        property string accessibleName
        Accessible.role: Accessible.List
        Accessible.name: accessibleName
        clip: true
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: CheckDelegate {
            required property int index
            required property string rowText
            required property bool picked
            required property bool current
            width: ListView.view ? ListView.view.width : 0
            padding: 1
            font: rows.rowFont
            text: rowText
            checked: picked
            checkable: false
            highlighted: current
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.CheckBox
            Accessible.name: rowText
            Accessible.checkable: true
            Accessible.checked: picked
            onClicked: ListView.view.model.clickRow(index)
        }
    })"},
};

const ChildComponent& componentOf(WidgetKind kind) {
    for (const ChildComponent& c : kComponents)
        if (c.kind == kind) return c;
    return kComponents[0];
}

QQmlComponent& componentIn(QQmlEngine& engine, const ChildComponent& c) {
    const QString name = QStringLiteral("ryx-quick-%1").arg(QLatin1String(c.name));
    if (auto* made = engine.findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly))
        return *made;
    auto* component = new QQmlComponent(&engine, &engine);
    component->setObjectName(name);
    component->setData(QByteArray("import QtQuick\nimport QtQuick.Controls\n") + c.qml, QUrl());
    return *component;
}

}  // namespace

QQuickItem* makeChildItem(QQmlEngine& engine, WidgetKind kind, QQuickItem* parent) {
    const ChildComponent& c = componentOf(kind);
    QQmlComponent& component = componentIn(engine, c);
    QObject* made = component.beginCreate(engine.rootContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        delete made;
        throw WidgetError(std::string("cannot make the Qt Quick control of a ") + c.name + ": " +
                          component.errorString().toStdString());
    }
    item->setParentItem(parent);
    item->setParent(parent);
    component.completeCreate();
    return item;
}

}  // namespace ryx::quick
