#pragma once

#include "foundation/line_end.h"

#include <QString>

// The row and cell tags the feed and feed-list pages share.
namespace ReportCells {
// A white table row.
inline const QString RowStart = QStringLiteral("<tr bgcolor=\"#FFFFFF\">");
inline const QString LeftCell = QStringLiteral("<td Align=\"left\">");
inline const QString CenterCell = QStringLiteral("<td Align=\"center\">");
inline const QString CellEnd = QStringLiteral("</td>");
inline const QString EmptyCell = QStringLiteral("<td> </td>");
} // namespace ReportCells
