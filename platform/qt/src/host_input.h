/// \file
/// What the input router asks of a Qt control host: the focus, the clipboard, the Insert
/// toggle, the edit menu, and where an injected key goes.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <string>

#include "qt_widgets.h"
#include "ryx/common/input_router.h"
#include "ryx/qt/control_host.h"

namespace ryx::qt {

class ControlHost::Input : public common::InputHost {
  public:
    explicit Input(ControlHost& host) : host_(host) {}
    bool inputReaches(const common::InputTarget& t) const override {
        return !host_.inputBlocked(static_cast<const QtNode&>(t));
    }
    bool hasFocus(const common::InputTarget& t) const override {
        return QApplication::focusWidget() == static_cast<const QtNode&>(t).widget();
    }
    bool overwriting() const override { return host_.keyboard().keyState(vk::Insert) != 0; }
    // The clipboard's QString shares its characters: nothing of a long text is copied.
    common::PastedKeys clipboardKeys(std::shared_ptr<const void>& keep) const override {
        auto text = std::make_shared<const QString>(QGuiApplication::clipboard()->text());
        keep = text;
        return common::PastedKeys(
            std::u16string_view(reinterpret_cast<const char16_t*>(text->constData()),
                                static_cast<size_t>(text->size())));
    }
    void setClipboardText(const std::string& text) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
    bool showEditMenu(common::InputTarget& t) override {
        auto& n = static_cast<QtNode&>(t);
        QWidget* w = n.widget();
        const QPoint caret = w->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft();
        host_.showEditMenu(n, w->mapToGlobal(caret));
        return true;
    }
    void deliverInjected(const common::KeyStroke& k) override { QtKeyboard::sendToFocus(k); }

  private:
    ControlHost& host_;
};

}  // namespace ryx::qt
