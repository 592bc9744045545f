/*
 * Builds the demo window's Criteria menu, which saves the hosted controls' choices as a JSON
 * criteria set and applies a set read back from a file. The dialog and submenu actions call save
 * and open. These reach each host through controls() and keep the recent list in QSettings under
 * one key through remember(). The Recent and Shared submenus are rebuilt each time they are about
 * to show. Errors from the actions end as a status-bar message, not an exception.
 */
#include "criteria_menu.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QSaveFile>
#include <QSettings>
#include <QStatusBar>

#include "ryx/criteria/criteria_set.h"
#include "ryx/errors.h"

namespace {

constexpr const char* kRecentKey = "criteria/recent";
constexpr const char* kFilter = "Criteria sets (*.json)";

}  // namespace

CriteriaMenu::CriteriaMenu(QMainWindow& window, std::vector<ryx::qt::ControlHost*> hosts)
    : QObject(&window), window_(window), hosts_(std::move(hosts)) {
    QMenu* menu = window.menuBar()->addMenu("&Criteria");
    menu->addAction("&Save criteria as...", this, [this] { chooseAndSave(); });
    menu->addAction("&Open criteria...", this, [this] { chooseAndOpen(); });
    recent_ = menu->addMenu("&Recent sets");
    shared_ = menu->addMenu("S&hared sets");
    // Filling on aboutToShow rather than once keeps the lists current with sets saved since, and
    // with files added to the shared folder.
    connect(recent_, &QMenu::aboutToShow, this, [this] { fillRecent(); });
    connect(shared_, &QMenu::aboutToShow, this, [this] { fillShared(); });
    // The host names the shared folder in the environment, or through setSharedFolder.
    setSharedFolder(qEnvironmentVariable("RYX_CRITERIA_FOLDER"));
}

void CriteriaMenu::setSharedFolder(const QString& folder) {
    sharedFolder_ = folder;
    // The Shared submenu is disabled while no folder is set.
    shared_->setEnabled(!folder.isEmpty());
}

std::vector<ryx::criteria::NamedControl> CriteriaMenu::controls() const {
    std::vector<ryx::criteria::NamedControl> named;
    // Each host gives its object name as the control's name, its hosted control, and its child
    // list named "LstAgMast".
    for (ryx::qt::ControlHost* host : hosts_)
        named.push_back({host->objectName().toStdString(), &host->hostedControl(),
                         host->childList("LstAgMast")});
    return named;
}

void CriteriaMenu::save(const QString& path) {
    const std::string document = ryx::criteria::toJson(ryx::criteria::captureCriteria(controls()));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier set at the path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(document.data(), qint64(document.size())) != qint64(document.size()) ||
        !file.commit())
        throw ryx::Error("cannot save the criteria set " + path.toStdString() + ": " +
                         file.errorString().toStdString());
    // Reached only after the commit succeeds, so a failed save never enters the recent list.
    remember(path);
}

QStringList CriteriaMenu::open(const QString& path) {
    // A file that cannot be read throws from here unchanged; only errors from applying the set are
    // prefixed with the path below.
    const auto set = ryx::criteria::readCriteriaSetFile(path.toStdString());
    QStringList missing;
    try {
        for (const std::string& code : ryx::criteria::applyCriteria(set, controls()).missingCodes)
            missing << QString::fromStdString(code);
    } catch (const ryx::Error& e) {
        throw ryx::InvalidValueError(path.toStdString() + ": " + e.what());
    }
    remember(path);
    return missing;
}

QStringList CriteriaMenu::recentSets() const {
    return QSettings().value(kRecentKey).toStringList();
}

void CriteriaMenu::remember(const QString& path) {
    QStringList recent = recentSets();
    // Paths are stored absolute, so one file reached by a relative and an absolute path takes one
    // entry. With eight sets listed, opening the fourth again moves it to the front and the list
    // stays at eight; a ninth new path drops the oldest.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > kRecentSets)
        recent.removeLast();
    QSettings().setValue(kRecentKey, recent);
}

void CriteriaMenu::chooseAndSave() {
    const QString path =
        QFileDialog::getSaveFileName(&window_, "Save criteria as", sharedFolder_, kFilter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    try {
        save(path);
        say("Saved the criteria to " + path);
    } catch (const ryx::Error& e) {
        say(QString::fromStdString(e.what()));
    }
}

void CriteriaMenu::chooseAndOpen() {
    const QString path =
        QFileDialog::getOpenFileName(&window_, "Open criteria", sharedFolder_, kFilter);
    if (!path.isEmpty()) openAndSay(path);
}

void CriteriaMenu::openAndSay(const QString& path) {
    try {
        const QStringList missing = open(path);
        say(missing.isEmpty()
                ? "Opened the criteria of " + path
                : "Opened " + path + "; no longer in the agency table: " + missing.join(", "));
    } catch (const ryx::Error& e) {
        say(QString::fromStdString(e.what()));
    }
}

void CriteriaMenu::fillRecent() {
    recent_->clear();
    for (const QString& path : recentSets())
        recent_->addAction(QFileInfo(path).fileName() + "  (" + QFileInfo(path).path() + ")", this,
                           [this, path] { openAndSay(path); });
    // A disabled "(none)" entry shows that there are no recent sets.
    if (recent_->isEmpty()) recent_->addAction("(none)")->setEnabled(false);
}

void CriteriaMenu::fillShared() {
    shared_->clear();
    const QDir folder(sharedFolder_);
    // Only files matching *.json, sorted by name; each action captures the full path built from
    // the folder, not just the name.
    for (const QString& name : folder.entryList({"*.json"}, QDir::Files, QDir::Name))
        shared_->addAction(name, this, [this, path = folder.filePath(name)] { openAndSay(path); });
    if (shared_->isEmpty()) shared_->addAction("(none)")->setEnabled(false);
}

void CriteriaMenu::say(const QString& message) {
    // The message clears after 10000 ms, or sooner when the next message replaces it.
    window_.statusBar()->showMessage(message, 10000);
}
