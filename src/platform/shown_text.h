#pragma once

#include <QString>

// The model ends its lines with CR LF (some texts from files with CR alone); a label breaks lines
// at LF only. The text with every line end made LF.
QString ShownText(QString text);
