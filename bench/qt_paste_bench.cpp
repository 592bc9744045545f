// Pasting into the Qt boxes, on the offscreen platform, with Ctrl+V as the clerk presses it:
// - a megabyte pasted into a range box at once, against the same megabyte pasted a kilobyte at
//   a time: a paste costs the same per character however long the box's text grows;
// - two thousand characters pasted, against typing them key by key: a paste costs no more than
//   typing the characters that enter;
// - ten megabytes pasted into a full date box, against one character pasted there: what cannot
//   enter costs nothing, however long the clipboard's text.
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

#include "benchmarks.h"
#include "ryx/qt/widgets.h"

namespace ryx::bench {
namespace {

// A window with a range box without a length limit and a date box.
struct PasteScreen {
    PasteScreen() {
        auto* layout = new QHBoxLayout(&window);
        range = new qt::RangeSelectorWidget(&window);
        dates = new qt::DateRangeWidget(&window);
        layout->addWidget(range);
        layout->addWidget(dates);
        range->setControlType("name");
        range->setTextType(qt::RangeSelectorWidget::RYXANUserKeys);
        range->setMaxLength(0);
        window.show();
        window.activateWindow();
        QCoreApplication::processEvents();
    }
    QWidget* rangeBox() const { return range->childWidget("RYXT", 0); }
    QWidget* dateBox() const { return dates->childWidget("MskDate", 0); }
    int64_t rangeLength() const { return static_cast<QLineEdit*>(rangeBox())->text().size(); }

    QWidget window;
    qt::RangeSelectorWidget* range;
    qt::DateRangeWidget* dates;
};

void key(QWidget* w, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(w, &release);
}

void paste(QWidget* box) {
    key(box, Qt::Key_V, Qt::ControlModifier);
}

QString digits(int64_t count) {
    QString text(count, '0');
    for (int64_t i = 0; i < count; ++i)
        text[i] = QChar('0' + static_cast<char>(i % 10));
    return text;
}

// An empty range box with the focus (setting the start text moves it on to the end box).
void emptyRangeBox(PasteScreen& s) {
    s.range->setStartText({});
    s.rangeBox()->setFocus();
}

// `count` characters pasted into the range box `pieces` at a time.
void pasteIntoRangeBox(benchmark::State& state, int64_t count, int64_t pieces) {
    PasteScreen s;
    QGuiApplication::clipboard()->setText(digits(count / pieces));
    for (auto _ : state) {
        for (int64_t i = 0; i < pieces; ++i) {
            emptyRangeBox(s);
            paste(s.rangeBox());
        }
    }
    if (s.rangeLength() != count / pieces) state.SkipWithError("the paste did not enter whole");
}

void typeIntoRangeBox(benchmark::State& state, int64_t count) {
    PasteScreen s;
    const QString text = digits(count);
    for (auto _ : state) {
        emptyRangeBox(s);
        for (QChar c : text)
            key(s.rangeBox(), c.unicode(), Qt::NoModifier, QString(c));
    }
    if (s.rangeLength() != count) state.SkipWithError("the typing did not enter whole");
}

void pasteIntoFullDateBox(benchmark::State& state, int64_t count) {
    PasteScreen s;
    s.dates->setStartDate(QDate(2001, 5, 15));
    s.dateBox()->setFocus();
    key(s.dateBox(), Qt::Key_End, Qt::NoModifier);
    QGuiApplication::clipboard()->setText(digits(count));
    for (auto _ : state)
        paste(s.dateBox());
    if (s.dates->previewStartDate() != QDate(2001, 5, 15))
        state.SkipWithError("the full date box changed");
}

}  // namespace

void registerQtPasteBenchmarks(std::vector<Pair>& pairs) {
    constexpr int64_t kMegabyte = 1 << 20;
    auto add = [&](const std::string& name, const std::string& what, double target,
                   std::function<void(benchmark::State&)> subject,
                   std::function<void(benchmark::State&)> baseline) {
        benchmark::RegisterBenchmark((name + "/subject").c_str(), subject)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/baseline").c_str(), baseline)
            ->Unit(benchmark::kMillisecond);
        pairs.push_back({name, what, target});
    };
    // The most a box takes from the user (a longer paste is cut), in one paste or 32 of about
    // a KB.
    constexpr int64_t kMostTyped = 32767;
    add(
        "QtPaste/Most", "Qt paste 32,767 characters / a KB at a time", 1.5,
        [](benchmark::State& s) { pasteIntoRangeBox(s, kMostTyped, 1); },
        [](benchmark::State& s) { pasteIntoRangeBox(s, kMostTyped, 32); });
    add(
        "QtPaste/2000", "Qt paste 2,000 characters / typing them", 1.0,
        [](benchmark::State& s) { pasteIntoRangeBox(s, 2000, 1); },
        [](benchmark::State& s) { typeIntoRangeBox(s, 2000); });
    add(
        "QtPaste/FullDate", "Qt paste 10 MB into a full date box / 1 char", 2.0,
        [](benchmark::State& s) { pasteIntoFullDateBox(s, 10 * kMegabyte); },
        [](benchmark::State& s) { pasteIntoFullDateBox(s, 1); });
}

}  // namespace ryx::bench
