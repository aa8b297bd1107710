#pragma once

#include <QString>

class TFeed;

// The files of the feed page. A feed's or a brand's name reaches a path only as
// a legal file name. The report file of the feed that goes out by e-mail:
// <temporary folder><feed name>.htm.
QString FeedReportFileName(const TFeed &feed);
// The logo file of the brand in the logos folder: <logo name>.jpg, else <logo
// name>.png; empty when neither exists or the brand has no logo name.
QString BrandLogoFileName(int brandID);
