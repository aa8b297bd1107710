// The body-weight page: the horse's status and its logged weights.
#include "horses/ration_graphics.h"

#include "foundation/html_fragments.h"
#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/ration_lines.h"
#include "horses/report_header.h"
#include "horses/status_report.h"

#include <QUrl>

QString BodyWeightPictureHTML(const QString &picturePath)
{
    return QStringLiteral("<img src=\"") + QUrl::fromLocalFile(picturePath).toString(QUrl::FullyEncoded).toHtmlEscaped()
        + QStringLiteral("\" />");
}

// Collects the page as fragments in reading order, joins them with line feeds and returns UTF-8
// bytes. The horse's name is user text and is therefore escaped before it goes into the title bar.
QByteArray WeightDevelopmentGraphicAsHTML(const THorse &horse, const QString &picturePath)
{
    const auto tr = [](const char *key) { return TranslateText(QLatin1String(key)); };
    QStringList lines;
    // The grid lines come from two nested tables: the outer cell is black and shows through the
    // one-pixel spacing between the inner cells, which is why each data row below sets its own
    // white background.
    lines << HTMLHeadText << HTMLTitleBarWithRule(tr("BodyWeightCurveTxt"), horse.HorseName.toHtmlEscaped())
          << QStringLiteral("<font face=\"Arial\" size=\"2\"><b>") + tr("CreationDateTxt") + QLatin1Char(' ')
            + ShortDateTimeText(Now()) + QStringLiteral("</b>")
          << QStringLiteral("<br>") << StatusInfoAsHTML(horse, false) << QStringLiteral("<br><br>")
          << QStringLiteral(
                 "<table table width=\"40%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td "
                 "bgcolor=\"#000000\"><table width=\"100%\"  border=\"0\" cellspacing=\"1\" cellpadding=\"3\">")
          << HTMLHeaderRowStart()
          << QStringLiteral("<th width=\"50%\" align=\"center\">") + tr("DateTxt") + QStringLiteral("</th>")
          << QStringLiteral("<th width=\"50%\" align=\"center\">") + tr("BodyWeightTxt") + QStringLiteral("</th>")
          << QStringLiteral("</tr>");
    // Rows follow the order of the log; nothing is sorted here. The index stays within 0 .. Count
    // - 1, so GetWeight gives an entry each time and needs no null test.
    for (int i = 0; i < horse.BodyWeights.Count(); ++i) {
        const TWeight *weight = horse.BodyWeights.GetWeight(i);
        lines << QStringLiteral("<tr bgcolor=\"#FFFFFF\">")
              << QStringLiteral("<td align=\"center\">") + ShortDateTimeText(weight->Date) + QStringLiteral("</td>")
              << QStringLiteral("<td align=\"center\">") + FormatFloatPadded(weight->Weight, 5, 0)
                + QStringLiteral("</td>")
              << QStringLiteral("</tr>");
    }
    lines << HTMLFrameTableEnd();
    // An empty path means that there is no curve to show; the page then holds the table alone.
    if (!picturePath.isEmpty())
        lines << QStringLiteral("<br><br>") << BodyWeightPictureHTML(picturePath);
    lines << QStringLiteral("<br><br>") << ReportHeaderHTML() << HTMLPageEnd();
    return lines.join(QLatin1Char('\n')).toUtf8();
}
