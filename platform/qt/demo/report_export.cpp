#include "report_export.h"

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>
#include <functional>

#include "report_model.h"
#include "report_outputs.h"
#include "ryx/errors.h"

namespace {

// Output `i` of `outputs` as `write` writes it into the output's temporary file.
void writeInto(ReportOutputs& outputs, size_t i, const std::function<void(QIODevice&)>& write) {
    const ReportOutputs::Output& output = outputs.outputs().at(i);
    QFile file;
    if (file.open(outputs.temporary(i), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        write(file);
        if (file.flush() && file.error() == QFileDevice::NoError) return;
    }
    throw ryx::Error("cannot write " + output.name + " " + output.path + ": " +
                     file.errorString().toStdString());
}

// The one file `path`, by the rules of ReportOutputs, never in place of the report's database.
void writeFile(const PolicyReport& report, const QString& path, const std::string& name,
               void (*write)(const PolicyReport&, ReportOutputs&, size_t)) {
    ReportOutputs outputs({{name, path.toStdString()}}, {{"the database", report.database}});
    write(report, outputs, 0);
    outputs.commit();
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

void writeCsv(const PolicyReport& report, ReportOutputs& outputs, size_t i) {
    writeInto(outputs, i, [&](QIODevice& file) {
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        out << "PolicyNo,StatusCd,AgencyCd,Commenced,Premium\r\n";
        for (const PolicyRow& row : report.rows)
            out << row.number << ',' << csvText(qstr(row.status)) << ','
                << csvText(row.agency ? qstr(*row.agency) : QString()) << ','
                << csvText(qstr(row.commenced)) << ',' << decimal(row.premiumPaise) << "\r\n";
        out.flush();
    });
}

void writePdf(const PolicyReport& report, ReportOutputs& outputs, size_t i) {
    writeInto(outputs, i, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setTitle("Policies");
        pdf.setCreator("ryx-demo");
        QTextDocument document;
        document.setHtml(pdfDocument(report));
        document.print(&pdf);
    });
}

void writeCsv(const PolicyReport& report, const QString& path) {
    writeFile(report, path, "the CSV file", writeCsv);
}

void writePdf(const PolicyReport& report, const QString& path) {
    writeFile(report, path, "the PDF file", writePdf);
}
