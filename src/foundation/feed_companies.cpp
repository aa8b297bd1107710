#include "foundation/feed_companies.h"

const QList<FeedCompanyRec> &FeedCompanies()
{
    static const QList<FeedCompanyRec> companies;
    return companies;
}
