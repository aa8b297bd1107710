#include "foundation/html_fragments.h"

const QString HTMLHeadText =
    QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r"
                   "<style type=\"text/css\">\r"
                   "<!--\r"
                   "table {border: 1px solid #000000; background-color:#FFFFFF;}\r"
                   "th{font-family:Arial; font-size:11px; font-weight:bold;}\r"
                   "td{font-family:Arial; font-size:11px; font-weight:bold;}\r"
                   "-->\r"
                   "</style>\r"
                   "<style type=\"text/css\"> P.breakhere </style></head>\r"
                   "<body bgcolor=\"#FFFFFF\">");

namespace {
const QString TitleTableStart =
    QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>");

QString titleCells(const QString &left, const QString &right)
{
    return TitleTableStart + QStringLiteral("<td align=\"left\"><font face=\"Arial\" size=\"3\"><b>") + left
        + QStringLiteral("</td>") + QStringLiteral("<td align=\"right\"><font face=\"Arial\" size=\"3\"><b>") + right
        + QStringLiteral("</td>");
}
} // namespace

QString HTMLPageHead()
{
    return HTMLHeadText;
}

QString HTMLPageEnd()
{
    return QStringLiteral("</body></html>");
}

QString HTMLPageEnd2()
{
    return HTMLPageEnd();
}

QString HTMLFrameTableStart()
{
    return QStringLiteral("<table table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td bgcolor=\"#000000\"><table width=\"100%\"  border=\"0\" cellspacing=\"1\" "
                          "cellpadding=\"3\">");
}

QString HTMLFrameTableEnd()
{
    return QStringLiteral("</table></tr></table>");
}

QString HTMLGridTableStart()
{
    // The style attribute outweighs the head's white table background, in a browser as on the screen.
    return QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"3\" bgcolor=\"#000000\" "
                          "style=\"background-color:#000000\">");
}

QString HTMLGridTableEnd()
{
    return QStringLiteral("</table>");
}

QString HTMLHeaderRowStart()
{
    return QStringLiteral("<tr bgcolor=\"#CCFFCC\" height=\"25\">");
}

QString HTMLRowEnd()
{
    return QStringLiteral("</tr>");
}

QString HTMLTitleBar(const QString &left, const QString &right)
{
    return titleCells(left, right) + QStringLiteral("</tr>") + QStringLiteral("</table>");
}

QString HTMLTitleBarWithRule(const QString &left, const QString &right)
{
    return titleCells(left, right) + QStringLiteral("</tr>") + QStringLiteral("<tr>")
        + QStringLiteral("<td colspan=\"2\"><hr size=\"2\" noshade></td>") + QStringLiteral("</tr></table>");
}

QString HTMLTitleBarSized(const QString &left, const QString &right, int size, bool bold)
{
    const QString b = bold ? QStringLiteral("<b>") : QString();
    return TitleTableStart + QStringLiteral("<td align=\"left\"><font face=\"Arial\"") + QStringLiteral(" size=\"")
        + QString::number(size) + QStringLiteral("\"") + QStringLiteral(">") + b + left + QStringLiteral("</td>")
        + QStringLiteral("<td align=\"right\"><font face=\"Arial\" size=\"3\">") + b + right + QStringLiteral("</td>")
        + QStringLiteral("</tr>") + QStringLiteral("</table>");
}
