// The rows of a report for a QTableView. The rows stay as they were read; each cell's text is
// made when the view asks for it, so a report of 100,000 policies costs the view no more than
// the rows it shows.
#pragma once

#include <QAbstractTableModel>

#include "policy_report.h"

class ReportModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Number, Status, Agency, Commenced, Premium, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const std::vector<PolicyRow>* rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The column's heading and a cell's text, as the view, the CSV and the PDF show them.
    static QString heading(int column);
    static QString text(const PolicyRow& row, int column);

  private:
    const std::vector<PolicyRow>* rows_ = nullptr;
};
