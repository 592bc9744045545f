#include "report_export.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>

#include "report_model.h"
#include "ryx/errors.h"

namespace {

[[noreturn]] void cannotWrite(const QString& path, const QString& why) {
    throw ryx::Error("cannot write the report to " + path.toStdString() + ": " + why.toStdString());
}

QSaveFile& openForWriting(QSaveFile& file) {
    if (!file.open(QIODevice::WriteOnly)) cannotWrite(file.fileName(), file.errorString());
    return file;
}

void commit(QSaveFile& file) {
    if (!file.commit()) cannotWrite(file.fileName(), file.errorString());
}

QString decimal(int64_t paise) {
    return QString::fromStdString(rupees(paise)).remove(',');
}

QString qstr(const std::string& s) {
    return QString::fromStdString(s);
}

QString html(const QString& text) {
    return text.toHtmlEscaped();
}

QString pdfDocument(const PolicyReport& report) {
    QString out = "<h2>Policies</h2>";
    for (const std::string& line : report.heading)
        out += "<p style=\"margin: 0\">" + html(qstr(line)) + "</p>";
    out += "<p><b>" + html(qstr(report.countAndTotal())) + "</b><br/><small>" +
           html(qstr("From " + report.database)) + "</small></p>";
    const size_t listed = std::min(report.rows.size(), kPdfRows);
    if (listed < report.rows.size())
        out += "<p><i>" +
               html(QString("The first %1 of %2 policies are listed; the CSV export holds them "
                            "all.")
                        .arg(qstr(grouped(int64_t(listed))),
                             qstr(grouped(int64_t(report.rows.size()))))) +
               "</i></p>";
    if (listed == 0) return out;
    out += "<table cellspacing=\"0\" cellpadding=\"2\" width=\"100%\"><thead><tr>";
    for (int c = 0; c < ReportModel::ColumnCount; ++c)
        out += QString("<th align=\"%1\">").arg(c == ReportModel::Premium ? "right" : "left") +
               html(ReportModel::heading(c)) + "</th>";
    out += "</tr></thead>";
    for (size_t i = 0; i < listed; ++i) {
        out += "<tr>";
        for (int c = 0; c < ReportModel::ColumnCount; ++c) {
            out += QString("<td%1>").arg(c == ReportModel::Premium ? " align=\"right\"" : "") +
                   html(ReportModel::text(report.rows[i], c)) + "</td>";
        }
        out += "</tr>";
    }
    return out + "</table>";
}

}  // namespace

QString csvText(const QString& text) {
    if (text.isNull()) return {};
    QString cell = text;
    cell.replace('"', "\"\"");
    const bool formula = !text.isEmpty() && (QString("=+-@").contains(text.front()) ||
                                             text.front().category() == QChar::Other_Control);
    return "\"" + QString(formula ? "'" : "") + cell + "\"";
}

void writeCsv(const PolicyReport& report, const QString& path) {
    QSaveFile file(path);
    QTextStream out(&openForWriting(file));
    out.setEncoding(QStringConverter::Utf8);
    out << "PolicyNo,StatusCd,AgencyCd,Commenced,Premium\r\n";
    for (const PolicyRow& row : report.rows)
        out << row.number << ',' << csvText(qstr(row.status)) << ','
            << csvText(row.agency ? qstr(*row.agency) : QString()) << ','
            << csvText(qstr(row.commenced)) << ',' << decimal(row.premiumPaise) << "\r\n";
    out.flush();
    commit(file);
}

void writePdf(const PolicyReport& report, const QString& path) {
    QSaveFile file(path);
    {
        QPdfWriter pdf(&openForWriting(file));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setTitle("Policies");
        pdf.setCreator("ryx-demo");
        QTextDocument document;
        document.setHtml(pdfDocument(report));
        document.print(&pdf);
    }
    commit(file);
}
