#include "ryx/qt/control_host.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDebug>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "child_layout.h"
#include "factory_record_source.h"
#include "host_input.h"
#include "qt_widgets.h"
#include "ryx/errors.h"
#include "ryx/sources/database_record_source.h"
#include "system_colors.h"

namespace ryx::qt {
namespace {

class SystemClock : public Clock {
  public:
    CivilDate today() const override {
        const QDate d = QDate::currentDate();
        return {d.year(), d.month(), d.day()};
    }
};

// The application's replacement of the library's factory; empty while it has none.
RecordSourceFactory& applicationFactory() {
    static RecordSourceFactory factory;
    return factory;
}

RecordSourceFactory factoryInForce() {
    if (applicationFactory()) return applicationFactory();
    return sources::makeRecordSource;
}

}  // namespace

ControlHost::ControlHost(QWidget* parent)
    : QWidget(parent),
      input_(std::make_unique<Input>(*this)),
      router_(std::make_unique<common::InputRouter>(*input_)),
      keyboard_(this, *router_) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setRoleColor(this, QPalette::Window, 0x00C0C0FF);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
}

ControlHost::~ControlHost() {
    // Focus changes while the widgets go must not reach a host that is half destroyed.
    disconnect(qApp, nullptr, this, nullptr);
    // The control goes first: it may still hold its children.
    control_.reset();
}

void ControlHost::setRecordSourceFactory(RecordSourceFactory factory) {
    applicationFactory() = std::move(factory);
}

bool ControlHost::hasRecordSourceFactory() {
    return static_cast<bool>(applicationFactory());
}

void ControlHost::useRecordSourceFactory(RecordSourceFactory factory) {
    ownFactory_ = std::move(factory);
    if (recordSource_)
        static_cast<FactoryRecordSource&>(*recordSource_)
            .setFactory(ownFactory_ ? ownFactory_ : factoryInForce());
}

void ControlHost::setInitialSize(Twips width, Twips height) {
    widthTwips_ = width;
    heightTwips_ = height;
    applyingSize_ = true;
    resize(toPixels(width), toPixels(height));
    applyingSize_ = false;
}

void ControlHost::attachControl(std::unique_ptr<HostedControl> control) {
    control_ = std::move(control);
}

int ControlHost::toPixels(Twips t) const {
    return static_cast<int>(std::lround(t * logicalDpiX() / 1440.0));
}

Twips ControlHost::toTwips(int px) const {
    return static_cast<Twips>(std::round(px * 1440.0 / logicalDpiX()));
}

QSize ControlHost::sizeHint() const {
    return {toPixels(widthTwips_), toPixels(heightTwips_)};
}

void ControlHost::propertyChanged(std::string_view name) {
    stateChanged();
    emit propertyChangedNamed(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
}

void ControlHost::setSize(Twips width, Twips height) {
    if (width == widthTwips_ && height == heightTwips_) return;
    stateChanged();
    setInitialSize(width, height);
    updateGeometry();
    if (control_) control_->Resize();
}

void ControlHost::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (applyingSize_ || !control_) return;
    const Twips w = toTwips(e->size().width()), h = toTwips(e->size().height());
    if (toPixels(widthTwips_) == e->size().width() && toPixels(heightTwips_) == e->size().height())
        return;
    widthTwips_ = w;
    heightTwips_ = h;
    control_->Resize();
}

void ControlHost::setSurfaceEnabled(bool v) {
    surfaceEnabled_ = v;
    stateChanged();
    updateFocusPolicies();
}

void ControlHost::setSurfaceBackColor(Color c) {
    setRoleColor(this, QPalette::Window, c);
}

const Font& ControlHost::font() const {
    static const Font standard;
    return standard;
}

void ControlHost::repaint() {
    QWidget::repaint();
}

const Clock& ControlHost::clock() const {
    static const SystemClock clock;
    return clock;
}

RecordSource& ControlHost::addRecordSource(const DataSourceDesign& d) {
    recordSource_ =
        std::make_unique<FactoryRecordSource>(d, ownFactory_ ? ownFactory_ : factoryInForce());
    return *recordSource_;
}

}  // namespace ryx::qt
