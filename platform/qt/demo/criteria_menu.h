// The demo's Criteria menu: the four controls' choices saved as a criteria set and opened
// again, the sets used last (kept per user where QSettings keeps the application's settings),
// and the sets of a folder the host names for sets shared between users.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "ryx/criteria/criteria_set.h"
#include "ryx/qt/control_host.h"

class CriteriaMenu : public QObject {
    Q_OBJECT
  public:
    // How many sets the Recent submenu lists.
    static constexpr int kRecentSets = 8;

    // Adds the menu to the window's menu bar, over the controls of those hosts, each by its
    // object name.
    CriteriaMenu(QMainWindow& window, std::vector<ryx::qt::ControlHost*> hosts);

    // The folder of shared sets: the file dialogs start there and the Shared submenu lists
    // its sets. Empty: none. It starts as the environment's RYX_CRITERIA_FOLDER.
    ///@{
    QString sharedFolder() const { return sharedFolder_; }
    void setSharedFolder(const QString& folder);
    ///@}

    // Saves the controls' choices as a set, whole or not at all; a ryx::Error naming the file
    // when it cannot be written.
    void save(const QString& path);
    // Applies a set to the controls, all or nothing (a ryx::Error naming the file and the
    // place otherwise); returns the agency codes the table no longer has.
    QStringList open(const QString& path);
    // The sets saved or opened last, the latest first.
    QStringList recentSets() const;

  private:
    std::vector<ryx::criteria::NamedControl> controls() const;
    void remember(const QString& path);
    void chooseAndSave();
    void chooseAndOpen();
    void openAndSay(const QString& path);
    void fillRecent();
    void fillShared();
    void say(const QString& message);

    QMainWindow& window_;
    std::vector<ryx::qt::ControlHost*> hosts_;
    QMenu* recent_;
    QMenu* shared_;
    QString sharedFolder_;
};
