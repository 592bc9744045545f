/// \file
/// RYXAgencySelection in a QWidget of its own: its design-time properties as Qt properties
/// (DatabaseName fills the list at run time), and the agencies picked as a list of codes with a
/// signal when they change.
#pragma once

#include <QColor>
#include <QStringList>
#include <cstdint>
#include <vector>

#include <memory>

#include "ryx/agency_selection.h"
#include "ryx/qt/control_host.h"
#include "ryx/qt_export.h"

namespace ryx::qt {

/// RYXAgencySelection as a Qt widget.
class RYX_QT_EXPORT AgencySelectionWidget : public ControlWidget<RYXAgencySelection> {
    Q_OBJECT
    /// The control's design-time properties, by the names a form file uses; the accessors of
    /// the same name in camelCase read and write them.
    ///@{
    Q_PROPERTY(bool Enabled READ controlEnabled WRITE setEnabled NOTIFY EnabledChanged)
    Q_PROPERTY(bool Locked READ locked WRITE setLocked NOTIFY LockedChanged)
    Q_PROPERTY(bool FollowFont READ followFont WRITE setFollowFont NOTIFY FollowFontChanged)
    Q_PROPERTY(bool CrystalStyle READ crystalStyle WRITE setCrystalStyle NOTIFY CrystalStyleChanged)
    Q_PROPERTY(QColor TitleColor READ titleColor WRITE setTitleColor NOTIFY TitleColorChanged)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor NOTIFY ForeColorChanged)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(QColor ButtonBackColor READ buttonBackColor WRITE setButtonBackColor NOTIFY
                   ButtonBackColorChanged)
    Q_PROPERTY(
        QString DatabaseName READ databaseName WRITE setDatabaseName NOTIFY DatabaseNameChanged)
    Q_PROPERTY(bool ShowSearch READ showSearch WRITE setShowSearch NOTIFY ShowSearchChanged)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch NOTIFY StretchChanged)
    Q_PROPERTY(bool FillInBackground READ fillInBackground WRITE setFillInBackground NOTIFY
                   FillInBackgroundChanged)
    ///@}
    /// Whether a fill is running in the background; not saved with a form.
    Q_PROPERTY(bool filling READ filling NOTIFY fillFinished DESIGNABLE false STORED false)
    /// The search box's text; not saved with a form.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY countChanged
                   DESIGNABLE false STORED false)
    /// How many agencies are picked, as the count line says; not saved with a form.
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY countChanged DESIGNABLE false STORED false)
    /// The criterion as selectedCodes() reads it; not saved with a form.
    Q_PROPERTY(QStringList selectedCodes READ selectedCodes NOTIFY selectionChanged
                   DESIGNABLE false STORED false)

  public:
    /// A new control under `parent`, at the design size; `newInstance` false when
    /// ReadProperties is to follow.
    explicit AgencySelectionWidget(QWidget* parent = nullptr, bool newInstance = true);
    ~AgencySelectionWidget() override;

    /// The background of the "Deselect All" button (RYXAgencySelection::ButtonBackColor).
    ///@{
    QColor buttonBackColor() const;
    void setButtonBackColor(const QColor& c);
    ///@}
    /// The agency database: an SQLite file, a PostgreSQL URI or an ODBC connection string. Set at
    /// run time, it fills the list; a database that cannot be read leaves the list empty and is
    /// reported by databaseError() (control().setDatabaseName throws the DataSourceError instead).
    ///@{
    QString databaseName() const;
    void setDatabaseName(const QString& name);
    ///@}

    /// FillInBackground: DatabaseName starts the fill on a worker thread and returns; the
    /// rows show as they are read, under a progress line, and fillProgress() counts them. A
    /// second DatabaseName, or the widget's end, cancels a fill still running. returnedText(),
    /// selectedCodes() and defaultSetting() wait for the fill and answer for the whole table; a
    /// fault arrives as databaseError() with the list empty (RYXAgencySelection::FillInBackground).
    ///@{
    bool fillInBackground() const;
    void setFillInBackground(bool v);
    ///@}
    /// Whether a fill is running, and how many agencies it has read.
    ///@{
    bool filling() const;
    qint64 rowsRead() const;
    ///@}
    /// Waits for a running fill to end (its fault, if any, as databaseError()).
    void finishFill();

    /// ShowSearch: the search box, its commands and the count line
    /// (RYXAgencySelection::ShowSearch).
    ///@{
    bool showSearch() const;
    void setShowSearch(bool v);
    ///@}
    /// Stretch: the list grows with the widget, which then takes an expanding size policy and
    /// its design size as its minimum (RYXAgencySelection::Stretch).
    ///@{
    bool stretch() const;
    void setStretch(bool v);
    ///@}
    /// The search box's text: the list shows the agencies whose code or name contains it.
    ///@{
    QString searchText() const;
    void setSearchText(const QString& text);
    ///@}
    /// How many agencies are picked, of how many, how many are shown, and the count line.
    ///@{
    int pickedCount() const;
    int agencyCount() const;
    int shownCount() const;
    QString countText() const;
    ///@}
    /// Picks or unpicks every agency shown.
    ///@{
    void pickAllShown();
    void unpickAllShown();
    ///@}
    /// Picks the agencies whose codes `codes` lists; returns the codes no agency has.
    QStringList pickCodes(const QString& codes);

    /// The criterion as a list: {"+"} for all agencies (or nothing picked), {"-"} for the
    /// agencies of the table, else the codes picked, "*" standing for the others.
    QStringList selectedCodes() const;
    /// ReturnedText, in the syntax CrystalStyle names (a CriterionError where the plain syntax
    /// cannot write the pick).
    QString returnedText();
    /// "+", "-", "*" or empty; set, it makes that choice again.
    ///@{
    QString defaultSetting() const;
    void setDefaultSetting(const QString& setting);
    ///@}

  signals:
    /// The agencies picked, or the choice of "All Agencies" or "Your Agencies", changed.
    void selectionChanged();
    /// Setting DatabaseName failed, or the fill it started in the background: the error's
    /// message, naming the database and the reason.
    void databaseError(const QString& message);
    /// A fill in the background has read this many agencies so far: sent with each block.
    void fillProgress(qint64 rowsRead);
    /// A fill in the background ended: every row is in the list, or a fault emptied it.
    void fillFinished();
    /// The count line changed: agencies picked, agencies in the list, agencies shown.
    void countChanged(int picked, int total, int shown);
    /// Codes pasted into the list that no agency of the table has, in the order pasted.
    void unknownCodesPasted(const QStringList& codes);
    /// The property of that name changed.
    ///@{
    void EnabledChanged();
    void LockedChanged();
    void FollowFontChanged();
    void CrystalStyleChanged();
    void TitleColorChanged();
    void ForeColorChanged();
    void BackColorChanged();
    void ButtonBackColorChanged();
    void DatabaseNameChanged();
    void ShowSearchChanged();
    void StretchChanged();
    void FillInBackgroundChanged();
    ///@}

  protected:
    void announceCriterion() override;
    void describeParts() override;
    void fillFaulted(const QString& message) override;

    void fontScaleChanged() override { applyStretch(); }

  private:
    void announceCounts();
    void applyStretch();
    // What the widget announced last, behind its public header.
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace ryx::qt
