#pragma once

#include "foundation/feed_enumerations.h"
#include "foundation/operation_result.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <pugixml.hpp>

// The display names of the feed types per country, read from the feed-type file.
class TFeedTypeNameOrganizer
{
public:
    int ActiveCountry() const { return FActiveCountry; }
    void SetActiveCountry(int country) { FActiveCountry = country; }

    // Reads the FeedTypeNames element of a FeedTypes file. A damaged file, another document element
    // or a damaged entry is reported to the user and leaves the names as they were; so does a
    // missing file, without a message.
    OperationResult LoadOrganizerFromXMLFile(const QString &fileName);
    // Reads the Country elements of a FeedTypeNames element; they replace the names held. All or
    // nothing: on a damaged entry (a country code that is no whole number, a country or a type given
    // twice) the names stay as they were and the failure says why.
    OperationResult LoadOrganizerFromXMLNode(const pugi::xml_node &node);

    bool HasCountry(int country) const { return AllCountryFeedTypeNames.contains(country); }
    // The name in the active country, else in country 44, else the type's stored name.
    QString GetDisplayName(TFeedType type) const;
    // The name in the country, else in country 44, else "FeedType: Name missing".
    QString GetNameForCountry(int country, TFeedType type) const;

    // The FeedTypeNames element with every country and every type that the country names.
    void OrganizerAsXML(QStringList &lines, int indent) const;

private:
    // The name in the country, else in country 44; empty when neither names the type.
    QString nameWithFallback(int country, TFeedType type) const;

    QMap<int, QMap<TFeedType, QString>> AllCountryFeedTypeNames;
    int FActiveCountry = 0;
};

// The feed-type names of the current application context (created empty when it has none yet).
TFeedTypeNameOrganizer &FeedTypeNames();
