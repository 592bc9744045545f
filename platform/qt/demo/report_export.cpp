/*
 * Writes a PolicyReport as CSV, PDF or JSON into an output's temporary file from ReportOutputs,
 * and offers one-file forms of the CSV and PDF. Each writer hands writeInto a function that fills
 * a QFile opened on the output's descriptor; writeInto turns a failed open, write or flush into a
 * ryx::Error naming the output, and only commit() later puts the file in place. The PDF is HTML
 * laid out by QTextDocument into an in-memory buffer, so its creation date can be rewritten before
 * the bytes go out. Headings and cell texts come from ReportModel, so the PDF shows what the view
 * shows.
 */
#include "report_export.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>
#include <functional>
#include <nlohmann/json.hpp>

#include "report_model.h"
#include "report_outputs.h"
#include "ryx/errors.h"

namespace {

// Output `i` of `outputs` as `write` writes it into the output's temporary file.
void writeInto(ReportOutputs& outputs, size_t i, const std::function<void(QIODevice&)>& write) {
    const ReportOutputs::Output& output = outputs.outputs().at(i);
    QFile file;
    // DontCloseHandle leaves the descriptor open for commit(), which syncs and closes it;
    // temporary(i) returns that same descriptor on each call.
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
    // The database is named as an input, so a path that is the database itself is refused; if the
    // write or commit throws, the outputs' destructor removes the temporary file.
    ReportOutputs outputs({{name, path.toStdString()}}, {{"the database", report.database}});
    write(report, outputs, 0);
    outputs.commit();
}

QString decimal(int64_t paise) {
    return QString::fromStdString(decimalRupees(paise));
}

QString qstr(const std::string& s) {
    return QString::fromStdString(s);
}

QString html(const QString& text) {
    return text.toHtmlEscaped();
}

QString rowsTable(const PolicyReport& report, size_t listed) {
    QString out = "<table cellspacing=\"0\" cellpadding=\"2\" width=\"100%\"><thead><tr>";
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

QString pdfDocument(const PolicyReport& report) {
    QString out = "<h2>Policies</h2>";
    for (const std::string& line : report.heading)
        out += "<p style=\"margin: 0\">" + html(qstr(line)) + "</p>";
    out += "<p><b>" + html(qstr(report.countAndTotal())) + "</b><br/><small>" +
           html(qstr("From " + report.database)) + "</small></p>";
    // With 1,200 rows the PDF lists 500 and says so; with 300 it lists all and adds no note.
    const size_t listed = std::min(report.rows.size(), kPdfRows);
    if (listed < report.rows.size())
        out += "<p><i>" +
               html(QString("The first %1 of %2 policies are listed; the CSV export holds them "
                            "all.")
                        .arg(qstr(grouped(int64_t(listed))),
                             qstr(grouped(int64_t(report.rows.size()))))) +
               "</i></p>";
    // An empty report gets no table, only the heading, the count and total, and the criteria page.
    if (listed > 0) out += rowsTable(report, listed);
    // The last page says what the report covers, for whoever finds it at the end of the pile.
    out += "<div style=\"page-break-before: always\"><h3>Criteria of this report</h3>";
    for (const std::string& line : report.heading)
        out += "<p style=\"margin: 0\">" + html(qstr(line)) + "</p>";
    return out + "<p>" + html(qstr(report.countAndTotal())) + "</p></div>";
}

// Qt dates a PDF with the moment it is made, "/CreationDate (D:20261208211400Z)" or with the
// zone's offset, "+05'30')": the date becomes the day's midnight in UTC, padded with blanks to
// the length it had, so that the offsets of the PDF's cross-reference table stay true.
void redate(QByteArray& pdf, const ryx::CivilDate& day) {
    const QByteArray key = "/CreationDate (D:";
    const qsizetype at = pdf.indexOf(key);
    const qsizetype end = at < 0 ? -1 : pdf.indexOf(')', at);
    if (end < 0) return;
    const qsizetype start = at + key.size() - 3;  // at "(D:"
    QByteArray date =
        QString::asprintf("(D:%04d%02d%02d000000Z)", day.year, day.month, day.day).toLatin1();
    // A longer date would shift every later offset, so it is skipped; a shorter one is padded: 19
    // bytes over a 25-byte span with a zone offset get 6 blanks.
    if (date.size() > end + 1 - start) return;
    date.append(QByteArray(end + 1 - start - date.size(), ' '));
    pdf.replace(start, date.size(), date);
}

}  // namespace

QString csvText(const QString& text) {
    // A null text stays null and writes as nothing, an empty field unlike the "" of an empty text,
    // so the CSV tells a policy without an agency from one whose agency code is empty.
    if (text.isNull()) return {};
    QString cell = text;
    cell.replace('"', "\"\"");
    const bool formula = !text.isEmpty() && (QString("=+-@").contains(text.front()) ||
                                             text.front().category() == QChar::Other_Control);
    return "\"" + QString(formula ? "'" : "") + cell + "\"";
}

void writeCsv(const PolicyReport& report, ReportOutputs& outputs, size_t i, bool heading) {
    writeInto(outputs, i, [&](QIODevice& file) {
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        if (heading) {
            for (const std::string& line : report.heading)
                out << csvText(qstr(line)) << "\r\n";
            out << "\r\n";
        }
        // Numbers and amounts go unquoted; amounts come from decimalRupees, without grouping
        // commas that would split them into several fields.
        out << "PolicyNo,StatusCd,AgencyCd,Commenced,Premium\r\n";
        for (const PolicyRow& row : report.rows)
            out << row.number << ',' << csvText(qstr(row.status)) << ','
                << csvText(row.agency ? qstr(*row.agency) : QString()) << ','
                << csvText(qstr(row.commenced)) << ',' << decimal(row.premiumPaise) << "\r\n";
        // Flushed here so the text stream's buffer reaches the file before writeInto checks for
        // errors.
        out.flush();
    });
}

void writePdf(const PolicyReport& report, ReportOutputs& outputs, size_t i,
              std::optional<ryx::CivilDate> dated) {
    writeInto(outputs, i, [&](QIODevice& file) {
        // Built in memory because redate changes bytes already made; the writer's scope closes
        // before made.data() is read, so the document is complete by then.
        QBuffer made;
        made.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&made);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            pdf.setTitle("Policies");
            pdf.setCreator("ryx-demo");
            QTextDocument document;
            document.setHtml(pdfDocument(report));
            document.print(&pdf);
        }
        QByteArray bytes = made.data();
        if (dated) redate(bytes, *dated);
        file.write(bytes);
    });
}

void writeJson(const PolicyReport& report, ReportOutputs& outputs, size_t i) {
    using nlohmann::json;
    writeInto(outputs, i, [&](QIODevice& file) {
        // Assembled by hand so rows can go out in pieces; texts still pass through json dump for
        // escaping, and amounts are strings so they stay exact.
        std::string out =
            "{\"format\": \"ryx-report-rows/1\",\n \"heading\": " + json(report.heading).dump() +
            ",\n \"policies\": " + std::to_string(report.rows.size()) + ",\n \"premiumTotal\": \"" +
            decimalRupees(report.totalPaise) + "\",\n \"rows\": [";
        for (size_t r = 0; r < report.rows.size(); ++r) {
            const PolicyRow& row = report.rows[r];
            out += (r == 0 ? "\n  " : ",\n  ");
            out += "{\"PolicyNo\": " + std::to_string(row.number) +
                   ", \"StatusCd\": " + json(row.status).dump() +
                   ", \"AgencyCd\": " + (row.agency ? json(*row.agency).dump() : "null") +
                   ", \"Commenced\": " + json(row.commenced).dump() + ", \"Premium\": \"" +
                   decimalRupees(row.premiumPaise) + "\"}";
            // Written a piece at a time, so that a million rows need no document in memory.
            if (out.size() < (size_t{1} << 20)) continue;
            // At 1 MiB of pending text it goes to the file and is cleared; what remains goes out
            // after the loop with the closing brackets.
            file.write(out.data(), qint64(out.size()));
            out.clear();
        }
        out += "\n ]}\n";
        file.write(out.data(), qint64(out.size()));
    });
}

void writeCsv(const PolicyReport& report, const QString& path) {
    // The lambda captures nothing, so it converts to the function pointer writeFile takes, fixing
    // the heading flag at its default.
    writeFile(report, path, "the CSV file",
              [](const PolicyReport& r, ReportOutputs& o, size_t i) { writeCsv(r, o, i); });
}

void writePdf(const PolicyReport& report, const QString& path) {
    writeFile(report, path, "the PDF file",
              [](const PolicyReport& r, ReportOutputs& o, size_t i) { writePdf(r, o, i); });
}
