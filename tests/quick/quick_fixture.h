// A window of Qt Quick holding items of the module RYXReport between two plain text fields of
// the host, shown and active, for tests that send real key and mouse events.
#pragma once

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <memory>
#include <string_view>

#include "ryx/common/key_notation.h"

// Shows a QString as text in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace ryx::testing {

class QuickWindow {
  public:
    // `items` is QML placed in a Row between the host's fields "before" and "after".
    explicit QuickWindow(const QByteArray& items) {
        QQmlComponent component(view_.engine());
        component.setData(
            "import QtQuick\nimport QtQuick.Controls\nimport RYXReport\n"
            "Row { spacing: 4\n TextField { objectName: \"before\"; width: 60 }\n" +
                items + "\n TextField { objectName: \"after\"; width: 60 }\n}",
            QUrl());
        root_ = qobject_cast<QQuickItem*>(component.create());
        EXPECT_NE(root_, nullptr) << component.errorString().toStdString();
        if (!root_) return;
        view_.setContent(QUrl(), &component, root_);
        view_.setResizeMode(QQuickView::SizeViewToRootObject);
        view_.show();
        view_.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view_));
    }
    QQuickView& view() { return view_; }
    template <class Item>
    Item& item(const char* name) {
        auto* found = root_->findChild<Item*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // The objectName of the item that has the keyboard focus.
    QString focusName() const {
        QQuickItem* f = view_.activeFocusItem();
        return f ? f->objectName() : QString("(none)");
    }
    // Types keys in key notation ("15052001{TAB}", "^v") as real key presses and releases.
    void type(std::string_view keys) {
        for (const common::KeyStroke& k : common::parseKeys(keys)) {
            Qt::KeyboardModifiers m;
            if (k.shift & 1) m |= Qt::ShiftModifier;
            if (k.shift & 2) m |= Qt::ControlModifier;
            if (k.shift & 4) m |= Qt::AltModifier;
            const QString text =
                k.keyChar && !(k.shift & 6) ? QString(QChar(char16_t(k.keyChar))) : QString();
            int key = qtKey(k);
            if (key == Qt::Key_Tab && (k.shift & 1)) key = Qt::Key_Backtab;
            // Sent to the window, as the platform delivers a key: its focused item gets it.
            QKeyEvent press(QEvent::KeyPress, key, m, text);
            QCoreApplication::sendEvent(&view_, &press);
            QKeyEvent release(QEvent::KeyRelease, key, m, text);
            QCoreApplication::sendEvent(&view_, &release);
        }
        QCoreApplication::processEvents();
    }

    // One key pressed and let go that the key notation has no name for (F4).
    void press(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&view_, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&view_, &release);
        QCoreApplication::processEvents();
    }

  private:
    static int qtKey(const common::KeyStroke& k) {
        switch (k.keyCode) {
            case 8:
                return Qt::Key_Backspace;
            case 9:
                return Qt::Key_Tab;
            case 13:
                return Qt::Key_Return;
            case 27:
                return Qt::Key_Escape;
            case 33:
                return Qt::Key_PageUp;
            case 34:
                return Qt::Key_PageDown;
            case 32:
                return Qt::Key_Space;
            case 35:
                return Qt::Key_End;
            case 36:
                return Qt::Key_Home;
            case 37:
                return Qt::Key_Left;
            case 38:
                return Qt::Key_Up;
            case 39:
                return Qt::Key_Right;
            case 40:
                return Qt::Key_Down;
            case 45:
                return Qt::Key_Insert;
            case 46:
                return Qt::Key_Delete;
            default:
                break;
        }
        if ((k.keyCode >= '0' && k.keyCode <= '9') || (k.keyCode >= 'A' && k.keyCode <= 'Z'))
            return k.keyCode;
        if (k.keyChar > 32) return QChar(char16_t(k.keyChar)).toUpper().unicode();
        return Qt::Key_unknown;
    }

    QQuickView view_;
    QQuickItem* root_ = nullptr;
};

}  // namespace ryx::testing
