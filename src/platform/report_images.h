#pragma once

#include <QImage>
#include <QUrl>

// The pictures of the program's reports. A report names its logos (the program's own, a brand's, a
// consultant's) by their address on the resource host, so that a saved or mailed report shows them
// wherever it is opened. Inside the program they come from the copies on this computer instead:
// the user's logos folder first, then the program's own drawing of a logo of that name.

// The local picture of a logo address on the resource host; a null image for any other address,
// and for a logo that has no local copy.
QImage LocalReportImage(const QUrl &address);

// Makes every report view and printed report of the program read the logos through
// LocalReportImage where the document cannot load them itself.
void InstallLocalReportImages();
