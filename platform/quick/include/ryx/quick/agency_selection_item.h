/// \file
/// The agency selection control as a Qt Quick item: `RYXAgencySelection` in the QML module
/// RYXReport.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QStringList>

#include "ryx/agency_selection.h"
#include "ryx/quick/control_item.h"

namespace ryx::quick {

/// The agencies a report covers, picked in a list read from the office database. The list is
/// a ListView that makes delegates only for the rows it shows, over a model that counts every
/// row, whatever the table's size.
class RYX_QUICK_EXPORT AgencySelectionItem : public ryx::quick::ControlItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(RYXAgencySelection)
    /// DatabaseName: the SQLite file or connection string of the agency table; setting it fills
    /// the list afresh.
    Q_PROPERTY(QString databaseName READ databaseName WRITE setDatabaseName NOTIFY designChanged)
    /// FillInBackground: a fill runs on a thread of its own, the rows showing as they come.
    Q_PROPERTY(
        bool fillInBackground READ fillInBackground WRITE setFillInBackground NOTIFY designChanged)
    /// ShowSearch: the search box, "Pick all shown" and "Show picked only".
    Q_PROPERTY(bool showSearch READ showSearch WRITE setShowSearch NOTIFY designChanged)
    /// Stretch: the list grows with the item.
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch NOTIFY designChanged)
    /// CrystalStyle: the criterion as a report-engine formula (true) or as plain text.
    Q_PROPERTY(bool crystalStyle READ crystalStyle WRITE setCrystalStyle NOTIFY criterionChanged)
    /// The search box's text: the list shows the agencies it finds.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY countChanged)
    /// The criterion: "+" for all agencies, else the picked codes.
    Q_PROPERTY(QString returnedText READ returnedText NOTIFY criterionChanged)
    /// How many agencies are picked, how many the table holds, how many are shown.
    ///@{
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY countChanged)
    Q_PROPERTY(int agencyCount READ agencyCount NOTIFY countChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY countChanged)
    ///@}
    /// The count line under the list ("12 of 4,520 picked").
    Q_PROPERTY(QString countText READ countText NOTIFY countChanged)
    /// Whether a fill is running.
    Q_PROPERTY(bool filling READ filling NOTIFY fillingChanged)
  public:
    /// A new agency selection under `parent`, placed as a designer places it.
    explicit AgencySelectionItem(QQuickItem* parent = nullptr);
    RYXAgencySelection& control() const { return *control_; }  ///< the control, with its whole API

    /// The accessors of the properties above, as QML and C++ read and write them; a value the
    /// control refuses is told by propertyRefused() and leaves the property as it was.
    ///@{
    QString databaseName() const;
    void setDatabaseName(const QString& name);
    bool fillInBackground() const;
    void setFillInBackground(bool v);
    bool showSearch() const;
    void setShowSearch(bool v);
    bool stretch() const;
    void setStretch(bool v);
    bool crystalStyle() const;
    void setCrystalStyle(bool v);
    QString searchText() const;
    void setSearchText(const QString& text);
    QString returnedText() const;
    int pickedCount() const;
    int agencyCount() const;
    int shownCount() const;
    QString countText() const;
    bool filling() const;
    ///@}

    /// The clerk's commands, from QML or C++.
    ///@{
    Q_INVOKABLE void pickAllShown();
    Q_INVOKABLE void unpickAllShown();
    /// Picks the codes of a pasted list; returns those the table does not hold.
    Q_INVOKABLE QStringList pickCodes(const QString& codes);
    /// Waits for a running fill to end.
    Q_INVOKABLE void finishFill();
    ///@}

  signals:
    void selectionChanged();                              ///< the picks changed
    void countChanged(int picked, int total, int shown);  ///< a count changed
    void databaseError(const QString& message);           ///< the agency table could not be read
    void fillingChanged();                                ///< a fill started or ended
    void designChanged();                                 ///< a design property changed

  protected:
    std::unique_ptr<Control> makeControl(Container& site) override;
    void announceCriterion() override;
    void nameParts() override;
    void fillFaulted(const QString& message) override { emit databaseError(message); }

  private:
    template <class Act>
    void act(const char* name, Act&& action);
    RYXAgencySelection* control_ = nullptr;
    // What was announced last.
    int picked_ = -1, total_ = -1, shown_ = -1;
    bool filling_ = false, crystal_ = true;
    std::string announcedSetting_;
    std::vector<uint8_t> announcedPicks_;
};

}  // namespace ryx::quick
