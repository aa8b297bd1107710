#pragma once

#include <QString>
#include <QtGlobal>

class TFeed;

// The bounds of what files from outside (laboratory results, feed lists other users send, feed
// spreadsheets) bring into feeds: their names and descriptions are held to the lengths the feed
// page works with, and a file far larger than any real one of its kind is not read at all.

// The longest feed name: what the feed page's name field takes.
inline constexpr int FeedNameMaxLength = 40;
// The longest description of a feed from outside.
inline constexpr int FeedDescriptionMaxLength = 4000;

// A laboratory's result file is a few kilobytes.
inline constexpr qint64 LaboratoryFileMaxBytes = 4 * 1024 * 1024;
// A feed-list exchange file carries the list and a copy of each of its feeds, some kilobytes each.
inline constexpr qint64 FeedListExchangeFileMaxBytes = 32 * 1024 * 1024;

// Cuts the feed's name and description to their lengths, each closed by "…" when cut; true when
// one was cut.
bool HoldFeedTextsToLimits(TFeed &feed);

// The message that texts of the file were longer than a feed keeps and were shortened; it names
// the file when one is given.
QString ShortenedFeedTextsMessage(const QString &fileName);
