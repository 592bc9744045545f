/*
 * Serves rows owned elsewhere to a Qt table view, making each cell's text only when the view asks
 * for it, through the static text() the exports also use. setRows swaps the pointer inside a model
 * reset; the vector must stay alive and unchanged while it is set, so the caller sets other rows
 * or nullptr before changing or freeing it.
 */
#include "report_model.h"

void ReportModel::setRows(const std::vector<PolicyRow>* rows) {
    // The reset brackets the swap, so views drop every index into the old rows before the new ones
    // are seen.
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int ReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !rows_ ? 0 : static_cast<int>(rows_->size());
}

int ReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    // A stale or out-of-range index gets nothing; besides display text, only the number and
    // premium columns give an alignment, to the right.
    if (!index.isValid() || !rows_ || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole) return text((*rows_)[size_t(index.row())], index.column());
    if (role == Qt::TextAlignmentRole && (index.column() == Number || index.column() == Premium))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display headings are given, the same texts the CSV and PDF use.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return heading(section);
}

QString ReportModel::heading(int column) {
    switch (column) {
        case Number:
            return "Policy no.";
        case Status:
            return "Status";
        case Agency:
            return "Agency";
        case Commenced:
            return "Commenced";
        case Premium:
            return "Premium";
        default:
            return {};
    }
}

QString ReportModel::text(const PolicyRow& row, int column) {
    switch (column) {
        case Number:
            return QString::number(row.number);
        case Status:
            return QString::fromStdString(row.status);
        case Agency:  // a null QString for a policy without an agency
            return row.agency ? QString::fromStdString(*row.agency) : QString();
        case Commenced:
            return QString::fromStdString(row.commenced);
        case Premium:
            return QString::fromStdString(rupees(row.premiumPaise));
        default:
            return {};
    }
}
