// The HTML pages of treatments: one row per treatment, the page of one treatment and the page of
// a horse's list. User texts (names, notes, the page header) are escaped.
#include "horses/treatment_list.h"

#include "foundation/countries.h"
#include "foundation/html_fragments.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/shell_services.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/report_header.h"
#include "nutrition/report_cells.h"

#include <algorithm>

namespace {
const QString WhiteCell = QStringLiteral("<td bgColor=\"#FFFFFF\">");

// The cost with the price decimals of the active country, every digit kept, padded with blanks
// to the width.
QString costText(double cost, int width)
{
    return FloatToFixedText(cost, 15, PriceDecimals(TPreferences::ActiveCountry())).rightJustified(width);
}

QString statusCell(int status)
{
    switch (status) {
    case TTreatment::StatusOverdue:
        return QStringLiteral("<td bgcolor=\"#FF6633\">");
    case TTreatment::StatusLater:
        return QStringLiteral("<td bgcolor=\"#99FF00\">");
    default:
        return QStringLiteral("<td bgcolor=\"#FFFF66\">");
    }
}
} // namespace

QString TTreatment::ReportTreatmentLineAsHTML() const
{
    QString line;
    QString notes = Notes.toHtmlEscaped();
    if (TreatmentDone()) {
        line =
            QStringLiteral("<tr>") + WhiteCell + ShortDateText(DoneDate) + ReportCells::CellEnd + QStringLiteral("\r");
        if (notes.isEmpty())
            notes = QStringLiteral("OK");
    } else {
        line = QStringLiteral("<tr>") + statusCell(GetColorCode()) + ShortDateText(PlannedDate) + ReportCells::CellEnd
            + QStringLiteral("\r");
    }
    line += WhiteCell + TreatmentTypeTextKey(TreatmentType) + ReportCells::CellEnd;
    line += WhiteCell + TreatmentName.toHtmlEscaped() + ReportCells::CellEnd;
    line += WhiteCell + costText(Cost, 5) + ReportCells::CellEnd;
    line += WhiteCell + notes + ReportCells::CellEnd;
    return line + QStringLiteral("</tr>");
}

QString TTreatment::ReportTreatmentObjectAsHTML() const
{
    const bool done = TreatmentDone();
    const QString dateKey = done ? QStringLiteral("DoneDateTxt") : QStringLiteral("PlannedTxt");
    const QString date = ShortDateText(done ? DoneDate : PlannedDate);
    const QString dateText = TranslateTextLowerFirst(dateKey) + QStringLiteral(" ") + date;
    QString page = HTMLHeadText
        + HTMLTitleBarWithRule(TranslateText(QStringLiteral("HorseTxt")),
                               TreatmentTypeTextKey(TreatmentType) + QStringLiteral(" (")
                                   + TreatmentName.toHtmlEscaped() + QStringLiteral("), ") + dateText);
    page += QStringLiteral("<br>") + QStringLiteral("<font font face=\"Arial\" size=\"2\"><strong>")
        + TranslateText(QStringLiteral("CostTxt")) + costText(Cost, 7) + QStringLiteral(" ") + UserCurrencySymbol()
        + QStringLiteral("</strong></font><br>");
    page += HTMLFrameTableStart() + HTMLHeaderRowStart() + QStringLiteral("<td>") + TranslateText(dateKey)
        + QStringLiteral("</td><td>") + TranslateText(QStringLiteral("NotesTxt")) + QStringLiteral("</td>")
        + HTMLRowEnd() + QStringLiteral("<tr bgColor=\"#FFFFFF\">") + QStringLiteral("<td>") + date
        + QStringLiteral("</td>") + QStringLiteral("<td>") + Notes.toHtmlEscaped() + QStringLiteral("</td></tr>")
        + HTMLFrameTableEnd();
    return page + QStringLiteral("<br>") + ReportHeaderHTML() + QStringLiteral("</body></html>");
}

QString TTreatmentList::TreatmentReport(const QString &header) const
{
    std::vector<const TTreatment *> pending;
    std::vector<const TTreatment *> done;
    for (const auto &t : FList)
        (t->TreatmentDone() ? done : pending).push_back(t.get());
    std::stable_sort(pending.begin(), pending.end(),
                     [](const TTreatment *a, const TTreatment *b) { return a->PlannedDay() < b->PlannedDay(); });
    std::stable_sort(done.begin(), done.end(), [](const TTreatment *a, const TTreatment *b) {
        return DateOf(a->DoneDate) < DateOf(b->DoneDate);
    });
    std::reverse(done.begin(), done.end());

    const QString left = header.isEmpty() ? TranslateText(QStringLiteral("HorseTxt")) : header.toHtmlEscaped();
    QString page =
        HTMLHeadText
        + HTMLTitleBarWithRule(
            left, TranslateText(QStringLiteral("TreatmentsTxt")) + QStringLiteral(" ") + ShortDateText(Today()));
    page += HTMLFrameTableStart() + HTMLHeaderRowStart() + QStringLiteral("<td>")
        + TranslateText(QStringLiteral("DateTxt")) + QStringLiteral("</td><td>")
        + TranslateText(QStringLiteral("TypeTxt")) + QStringLiteral("</td><td>")
        + TranslateText(QStringLiteral("NameTxt")) + QStringLiteral("</td><td>") + UserCurrencySymbol()
        + QStringLiteral("</td><td>") + TranslateText(QStringLiteral("NotesTxt")) + QStringLiteral("</td>")
        + HTMLRowEnd();
    for (const TTreatment *t : pending)
        page += t->ReportTreatmentLineAsHTML() + QStringLiteral("\r");
    for (const TTreatment *t : done)
        page += t->ReportTreatmentLineAsHTML() + QStringLiteral("\r");
    return page + HTMLFrameTableEnd() + QStringLiteral("<br>") + ReportHeaderHTML() + QStringLiteral("</body></html>");
}
