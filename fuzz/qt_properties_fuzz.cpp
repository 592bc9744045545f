// Arbitrary values written to the properties of the four Qt widgets through
// QObject::setProperty on the offscreen platform, as a host, a .ui file or a property editor
// may write them, in run mode and in design mode: numbers of every size, texts of any bytes,
// enumerator names right, misspelt or of another enumeration, colours valid and invalid,
// dates, Booleans and values of no kind at all. Checked at each write:
// - no exception leaves setProperty, nor the event loop that runs the announcements after it;
// - a value the widget refuses is told once by propertyRefused, with the property's name, and
//   by a warning, and the property keeps the value it had.
#include <QApplication>
#include <QColor>
#include <QDate>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "ryx/qt/widgets.h"

namespace {

using namespace ryx::qt;
using ryx::fuzzing::finding;

// Memory that system libraries keep for the life of a process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\nleak:libxcb.so\nleak:libX11.so\n";
}

// The warnings of the write being checked; the others are dropped.
QStringList& warnings() {
    static QStringList list;
    return list;
}
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) warnings() << message;
}

struct Refusals {
    int count = 0;
    QString property;
};

// The four widgets twice, in run mode and in design mode, for the whole run.
class Screen {
  public:
    Screen() {
        for (bool run : {true, false}) {
            add(std::make_unique<PolicyStatusWidget>(), run);
            add(std::make_unique<AgencySelectionWidget>(), run);
            add(std::make_unique<DateRangeWidget>(), run);
            add(std::make_unique<RangeSelectorWidget>(), run);
        }
    }
    void add(std::unique_ptr<ControlHost> w, bool run) {
        w->setUserMode(run);
        QObject::connect(w.get(), &ControlHost::propertyRefused,
                         [this, i = widgets.size()](const QString& name, const QString&) {
                             ++refusals[i].count;
                             refusals[i].property = name;
                         });
        widgets.push_back(std::move(w));
        refusals.emplace_back();
    }

    std::vector<std::unique_ptr<ControlHost>> widgets;
    std::vector<Refusals> refusals;
};

// A name of an enumerator: of the property's own enumeration or another, qualified or not,
// sometimes misspelt.
QString enumeratorName(FuzzedDataProvider& in, const QMetaProperty& p) {
    QMetaEnum e = p.isEnumType() ? p.enumerator()
                                 : QMetaEnum::fromType<RangeSelectorWidget::RYXRgSelTxtType>();
    if (in.ConsumeBool()) e = QMetaEnum::fromType<DateRangeWidget::RYXDtRgCalPos>();
    if (e.keyCount() == 0) return {};
    QString name = QLatin1String(e.key(in.ConsumeIntegralInRange(0, e.keyCount() - 1)));
    if (in.ConsumeBool()) name = QLatin1String(e.scope()) + "::" + name;
    if (in.ConsumeBool()) name.insert(in.ConsumeIntegralInRange<int>(0, int(name.size())), 'x');
    return name;
}

QVariant anyValue(FuzzedDataProvider& in, const QMetaProperty& p) {
    switch (in.ConsumeIntegralInRange(0, 9)) {
        case 0:
            return in.ConsumeIntegral<int>();
        case 1:
            return in.ConsumeIntegralInRange(-3, 300);
        case 2:
            return QString::fromUtf8(in.ConsumeRandomLengthString(64));
        case 3:
            return enumeratorName(in, p);
        case 4:
            return QColor::fromRgb(in.ConsumeIntegralInRange(-2, 257),
                                   in.ConsumeIntegralInRange(-2, 257),
                                   in.ConsumeIntegralInRange(-2, 257));
        case 5:
            return in.ConsumeBool() ? QColor()
                                    : QColor(QString::fromUtf8(in.ConsumeRandomLengthString(12)));
        case 6:
            return in.ConsumeBool();
        case 7:
            return QDate(in.ConsumeIntegralInRange(-5000, 20000), in.ConsumeIntegralInRange(0, 13),
                         in.ConsumeIntegralInRange(0, 32));
        case 8:
            return in.ConsumeFloatingPoint<double>();
        default:
            return QVariant();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    qInstallMessageHandler(keepWarnings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Screen screen;
    FuzzedDataProvider in(data, size);
    const int first = ControlHost::staticMetaObject.propertyCount();
    while (in.remaining_bytes() > 0) {
        const size_t i = in.ConsumeIntegralInRange<size_t>(0, screen.widgets.size() - 1);
        ControlHost& w = *screen.widgets[i];
        const QMetaObject* meta = w.metaObject();
        const QMetaProperty p =
            meta->property(in.ConsumeIntegralInRange(first, meta->propertyCount() - 1));
        const QVariant value = anyValue(in, p);
        const std::string what = std::string(meta->className()) + "." + p.name() + " = " +
                                 value.toString().toStdString() + " (" +
                                 (value.isValid() ? value.typeName() : "no value") + ")";
        // Reading startDate tidies the date boxes: only the design's properties are compared.
        const QVariant before = p.isDesignable() ? p.read(&w) : QVariant();
        screen.refusals[i] = {};
        warnings().clear();
        try {
            w.setProperty(p.name(), value);
            if (in.ConsumeBool()) QCoreApplication::processEvents();
        } catch (const std::exception& e) {
            finding(what + ": " + e.what());
        } catch (...) {
            finding(what + ": an exception of no standard kind");
        }
        const Refusals& refused = screen.refusals[i];
        if (refused.count == 0) continue;
        CHECK(refused.count == 1, what + ": refused more than once");
        CHECK(refused.property == QLatin1String(p.name()), what + ": another property refused");
        CHECK(!warnings().filter(QLatin1String(p.name()) + " refused").isEmpty(),
              what + ": refused without a warning");
        CHECK(!p.isDesignable() || p.read(&w) == before, what + ": refused but changed");
    }
    return 0;
}
