// The web service's record of one feed (reply of "feed/userget/"): a document element whose
// attributes name, description, url and brand_id are the service's own, and whose child content
// holds a Feed element as the Base64 of its UTF-8 text.
#include "nutrition/feed.h"

#include "foundation/base64_text.h"
#include "foundation/convert_error.h"
#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "nutrition/brand.h"
#include "nutrition/brands.h"

#include <QStringDecoder>

namespace {
// These two texts stand for an absent value in the record. attributesOf compares them exactly and
// turns them into empty texts.
const QString NoDescription = QStringLiteral("Feed description missing");
const QString NoURL = QStringLiteral("Feed URL missing");

struct RecordAttributes
{
    QString name;
    QString description;
    QString url;
    QString brandID;
};

RecordAttributes attributesOf(const pugi::xml_node &record)
{
    RecordAttributes attributes{XmlAttributeText(record, "name"), XmlAttributeText(record, "description"),
                                XmlAttributeText(record, "url"), XmlAttributeText(record, "brand_id")};
    // Once cleared, the attribute no longer replaces the text that the Feed element itself
    // carries.
    if (attributes.description == NoDescription)
        attributes.description.clear();
    if (attributes.url == NoURL)
        attributes.url.clear();
    return attributes;
}

// The Feed element's text from the content child; empty with problem set when it cannot be decoded.
QByteArray feedTextOf(const pugi::xml_node &record, QString &problem)
{
    const QByteArray bytes = DecodeBase64Bytes(XmlChildText(record, "content").trimmed().toLatin1());
    // The decoder runs only to find out whether the bytes are valid UTF-8. Its text is dropped,
    // and the bytes themselves go on to the XML parser.
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)QString(decoder(bytes));
    // Blank content is not a UTF-8 error, so it is tested for separately and reported as a
    // decoding problem here.
    if (bytes.isEmpty() || decoder.hasError()) {
        problem = TranslateText(QStringLiteral("ErrorTxt")) + QStringLiteral(" Decoding Feed XML");
        return {};
    }
    return bytes;
}

QString readingErrorText(const QString &name)
{
    return TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("ReadingTxt")) + QLatin1Char(' ') + name;
}
} // namespace

// Two documents are parsed, the record and the Feed element packed inside it. Every failure
// returns before a field is assigned, so a failed load leaves the feed and the problems list as
// they were. Fields that do not convert are no failure: they are listed in problems.
OperationResult TFeed::LoadfromVarnokFeed2(const QByteArray &body, const TBrands &brands, QStringList &problems)
{
    XmlDocument recordDocument;
    if (!recordDocument.loadText(body))
        return OperationResult::failure(TranslateKey("FeedDownloadTerminatedTxt").arg(recordDocument.errorMessage()));
    const pugi::xml_node record = recordDocument.documentElement();
    const RecordAttributes attributes = attributesOf(record);

    QString decodingProblem;
    const QByteArray feedText = feedTextOf(record, decodingProblem);
    if (!decodingProblem.isEmpty())
        return OperationResult::failure(attributes.name + QStringLiteral("\r\n") + decodingProblem);
    XmlDocument feedDocument;
    // An empty error message here means that the text is well-formed XML with some other root
    // element, which gets its own explanation.
    if (!feedDocument.loadText(feedText) || !feedDocument.hasDocumentElement("Feed"))
        return OperationResult::failure(readingErrorText(attributes.name) + QStringLiteral("\r\n\r\n")
                                        + (feedDocument.errorMessage().isEmpty() ? TranslateKey("WebFeedHoldsNoFeedElementTxt")
                                                                                 : feedDocument.errorMessage()));

    // The element is read first because it sets the same fields; read later, it would overwrite
    // the record's attributes. The name is taken from the record in any case, the URL and the
    // description only when they are not empty.
    problems = LoadWebFeedFromXMLNode(feedDocument.documentElement());
    FeedName = attributes.name;
    if (!attributes.url.isEmpty())
        FeedUrl = attributes.url;
    if (!attributes.description.isEmpty())
        UserText = attributes.description;
    try {
        // A brand_id that does not convert throws before the assignment, so BrandID keeps what the
        // Feed element gave.
        BrandID = StrictIntegerOf(attributes.brandID);
    } catch (const EConvertError &error) {
        problems << QStringLiteral("brand_id: ") + error.message();
    }
    // The name is looked up last, when BrandID is final; the web form of the element does not
    // supply one.
    BrandName = brands.GetBrandName(BrandID);
    return OperationResult::success();
}
