/// \file
/// The state of a ControlHost, behind its public header.
#pragma once

#include <QPalette>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "host_input.h"
#include "qt_widgets.h"
#include "ryx/common/input_router.h"
#include "ryx/common/thread_fill_executor.h"
#include "ryx/qt/control_host.h"

namespace ryx::qt {

struct ControlHost::Private {
    explicit Private(ControlHost& host)
        : input(std::make_unique<Input>(host)),
          router(std::make_unique<common::InputRouter>(*input)),
          keyboard(&host, *router) {}

    // A colour role painted in a colour of the control, kept so that a system colour can
    // follow a palette change.
    struct RoleColor {
        QPointer<QWidget> widget;
        QPalette::ColorRole role;
        Color color;
        bool everyState;
    };
    std::vector<RoleColor> roleColors;
    bool repaintingColors = false;

    int scopeDepth = 0;
    uint64_t changes = 0;
    uint64_t announcedChanges = 0;
    bool announcing = false;
    bool announceScheduled = false;
    std::vector<QVariant> designValues;  // by property index, from the widget class's first

    // The order of handlers, defaults and injected keys; Input answers its questions.
    std::unique_ptr<Input> input;
    std::unique_ptr<common::InputRouter> router;
    QtKeyboard keyboard;  // the keys this control injects, in router
    std::vector<std::unique_ptr<QtNode>> nodes;
    QtFrameBox* frame = nullptr;
    std::unique_ptr<RecordSource> recordSource;         // a FactoryRecordSource
    std::unique_ptr<common::ThreadFillExecutor> fills;  // made when first asked for
    // What the fill's worker asks this widget's thread to run, handed over under a lock of
    // the project's own: the event that says it has come carries nothing.
    std::mutex postedLock;
    std::vector<std::function<void()>> posted;  // under postedLock
    RecordSourceFactory ownFactory;
    std::unique_ptr<HostedControl> control;
    bool userMode = true;
    bool surfaceEnabled = true;
    bool focusInside = false;
    bool focusFromBehind = false;  // while the focus enters by Shift+Tab
    // The reason a child gets the focus from the control's code: Tab or Shift+Tab while the
    // focus enters the control from the keyboard.
    Qt::FocusReason codeFocusReason = Qt::OtherFocusReason;
    // An edit-menu command waiting for its box to have the focus again.
    struct AfterFocus {
        QtNode* box = nullptr;
        std::function<void()> run;
    } afterFocusReturns;
    bool applyingSize = false;
    Twips widthTwips = 0;
    Twips heightTwips = 0;
    Twips ownWidth = 0;  // the size the control gave itself, the layout's aside
    Twips ownHeight = 0;
    double fontScale = 1.0;
    QObject* mousePressedOn = nullptr;
};

}  // namespace ryx::qt
