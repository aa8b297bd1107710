#pragma once

#include <QList>
#include <QString>

// A feed company with its logo file, web address and brand names (searched case-insensitively
// as a substring).
struct FeedCompanyRec
{
    QString CompanyName;
    QString CompanyLogoFile;
    QString Companyweb;
    QString CompanyBrands;
};

// The program's list of feed companies. It holds no companies, so every search in it finds none.
const QList<FeedCompanyRec> &FeedCompanies();
