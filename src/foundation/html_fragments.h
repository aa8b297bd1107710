#pragma once

#include <QString>

// The shared pieces every HTML report of the program is assembled from. Tags are written as the
// reports have always had them (attribute values in double quotes; a cell's font and bold tags are
// often left open and closed by the end of the cell). The pieces carry no user text of their own:
// callers escape what they put between them.

// The whole head of a report page, from the opening tags to the opening body tag: the content
// type (UTF-8, the encoding every report is written and passed on in) and the style sheet of
// tables and cells (Arial 11 pixels bold on white, tables framed by a 1-pixel black border).
// The style sheet sits inside an HTML comment ("<!--" ... "-->") so that readers without styles skip
// it. The head's lines are joined with bare CR.
extern const QString HTMLHeadText;

// HTMLHeadText.
QString HTMLPageHead();
// "</body></html>"
QString HTMLPageEnd();
QString HTMLPageEnd2();

// An outer borderless table whose black cell shows through the 1-pixel spacing of the inner
// table as grid lines.
QString HTMLFrameTableStart();
QString HTMLFrameTableEnd();
// The same look in one table, for the tables a window lays out on the screen as it opens: the
// table's own black background shows through the spacing. Laid out in half the time of the frame
// table, whose outer cell lays the inner table out again for each width it tries.
QString HTMLGridTableStart();
QString HTMLGridTableEnd();
// The pale green header row of every table.
QString HTMLHeaderRowStart();
// "</tr>"
QString HTMLRowEnd();

// A full-width title line: Left in a left-aligned cell, Right in a right-aligned one, both Arial
// size 3 bold.
QString HTMLTitleBar(const QString &left, const QString &right);
// HTMLTitleBar with a 2-pixel solid rule under the title.
QString HTMLTitleBarWithRule(const QString &left, const QString &right);
// HTMLTitleBar with the left cell in the given font size; both cells bold only when bold is set
// (the right cell keeps size 3).
QString HTMLTitleBarSized(const QString &left, const QString &right, int size, bool bold);
