/*
 * Writes a feed list as XML in three forms and reads the first of them back. FeedListAsXML makes
 * the form that LoadFromXMLNode understands, and the file and stream methods wrap this pair with
 * the declaration, the encoding and the messages to the user. The other two forms,
 * FeedListAsXMLString and FeedListAsTVandrelXMLObjectXML, are built line by line and have no
 * reader here. An element or encoding changed in FeedListAsXML must change in LoadFromXMLNode too,
 * or saved lists lose that value.
 */
#include "nutrition/feed_list.h"

#include "foundation/base64_text.h"
#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/file_problems.h"
#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/outside_dates.h"
#include "foundation/text_encoding.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_short_text.h"
#include "foundation/xml_text.h"

namespace {

// The LastUpdated of the list, read as every date from outside; now when it is not set (missing,
// empty or zero), and when it is refused, which is added to the problems (when given).
TDateTime LastUpdatedOrNow(const pugi::xml_node &node, QStringList *problems)
{
    const TOutsideDate date = ReadOutsideDateTime(XmlText(node.child("LastUpdated")), TOutsideDateRule::AnyDay);
    if (!date.Taken() && problems)
        *problems << RefusedDateText(QStringLiteral("LastUpdated"), date);
    return date.Date == NoDate ? Now() : date.Date;
}

QString InvalidStreamText()
{
    return TranslateText(QStringLiteral("InvalidTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("FeedListTxt")) + QStringLiteral(" XML-stream");
}
} // namespace

void TFeedList::FeedListAsXML(QStringList &lines, int indent) const
{
    XmlLineWriter writer(lines);
    FeedListAsXML(writer, indent);
}

void TFeedList::FeedListAsXML(XmlLineWriter &writer, int indent) const
{
    writer.StartTag(indent, "FeedList");
    // Base64 keeps letters and markup characters of the name out of the XML; LoadFromXMLNode
    // decodes it again.
    writer.Element(indent + 2, "Name", EncodeBase64Text(FeedListName));
    writer.Element(indent + 2, "LastUpdated", DateTimeToDDMMYYYYHHNN(FLastUpdated));
    // Written for mix lists only. When the reader finds no such elements, it passes empty texts to
    // IsTrueText and FeedTypeOfName.
    if (IsMixFeedList) {
        writer.Element(indent + 2, "MixFeedList", BoolToTrueFalse(true));
        writer.Element(indent + 2, "FeedType", FeedTypeToString(FeedMixFeedType));
    }
    writer.BlankLine(indent + 2);
    writer.StartTag(indent + 2, "FeedInfoList");
    for (const auto &[ID, line] : FeedListFeedDict)
        line.FeedInfoAsXML(writer, indent + 4, ID);
    writer.EndTag(indent + 2, "FeedInfoList");
    writer.EndTag(indent, "FeedList");
}

// A node without children changes nothing. Otherwise name, date and mix settings are replaced,
// while the lines are added to those already present, so a caller that wants just the loaded lines
// starts with an empty list. Without problems, refused values are dropped unreported.
void TFeedList::LoadFromXMLNode(const pugi::xml_node &node, QStringList *problems)
{
    if (!node.first_child())
        return;
    // Read before the lines, because the problem texts below quote the list's name.
    FeedListName = DecodeBase64Text(XmlChildText(node, "Name"));
    FLastUpdated = LastUpdatedOrNow(node, problems);
    IsMixFeedList = IsTrueText(XmlChildText(node, "MixFeedList"));
    FeedMixFeedType = FeedTypeOfName(XmlChildText(node, "FeedType"));
    for (const pugi::xml_node &element : node.child("FeedInfoList").children()) {
        // Comments and loose text between the lines are passed over; an element of any name is
        // tried as a line.
        if (element.type() != pugi::node_element)
            continue;
        // A new line for each element, so that no value carries over from the one before. A
        // repeated ID is not reported as a problem; a line that fails to load is, with its FeedID
        // quoted as it stands in the XML.
        TFeedInfo line;
        int ID = 0;
        // Of an ID given twice the first line counts, as with Add.
        if (line.LoadFromXMLNode(element, ID, problems))
            FeedListFeedDict.try_emplace(ID, std::move(line));
        else if (problems)
            *problems << QStringLiteral("FeedList ") + FeedListName + QStringLiteral(": FeedID \"")
                    + XmlChildText(element, "FeedID") + QLatin1Char('"');
    }
}

// Tells the user of a failure itself, so a caller need not show the returned message again.
OperationResult TFeedList::SaveToFile(const QString &fileName)
{
    QStringList lines;
    FeedListAsXML(lines, 2);
    const QString text = XMLDeclaration() + QStringLiteral(" \r") + lines.join(CRLF) + CRLF;
    const OperationResult saved = SaveUTF8TextFile(fileName, text);
    if (!saved) {
        ShowClassicMessage(TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ')
                           + TranslateText(QStringLiteral("CouldNotSaveTxt")) + QStringLiteral(": ") + CRLF + fileName
                           + CRLF + CRLF + saved.message);
        return saved;
    }
    // The saved state becomes the new starting point. After a failed save the old checksum stays,
    // so the list is still compared with its earlier state.
    StartChecksum = CheckSumNow();
    return saved;
}

// Failure means that the document could not be read. A readable document with another root element
// also returns success, with the list left as it was.
OperationResult TFeedList::LoadFromFile(const QString &fileName)
{
    XmlDocument document;
    if (!document.loadFile(fileName))
        return OperationResult::failure(document.errorMessage());
    if (document.hasDocumentElement("FeedList")) {
        // Problems are gathered over the whole list and told together; a refused line does not
        // stop the others from loading.
        QStringList problems;
        LoadFromXMLNode(document.documentElement(), &problems);
        ::TellFileProblems(fileName, problems);
    }
    return OperationResult::success();
}

// The same XML as in a file, but as UTF-8 bytes with a byte order mark. StartChecksum is left
// alone, so this does not count as saving the list.
QByteArray TFeedList::SaveToStream() const
{
    QStringList lines;
    FeedListAsXML(lines, 2);
    const QString text = XMLDeclaration() + QLatin1Char(' ') + CRLF + CRLF + lines.join(CRLF) + CRLF;
    return EncodeUtf8WithBom(text);
}

// Both checks come before the list is touched, so after false it is unchanged and the user has
// already seen a message.
bool TFeedList::LoadfromStream(const QByteArray &stream)
{
    XmlDocument document;
    if (!document.loadText(stream)) {
        ShowClassicMessage(document.errorMessage() + CRLF + InvalidStreamText());
        return false;
    }
    if (!document.hasDocumentElement("FeedList")) {
        ShowClassicMessage(InvalidStreamText());
        return false;
    }
    // No problems list is passed, so refused lines and dates are left out without a message.
    LoadFromXMLNode(document.documentElement());
    return true;
}

// Differs from FeedListAsXML: the name is not Base64, the mix elements are written for every list,
// and the lines stand directly under FeedList without a FeedInfoList around them.
QString TFeedList::FeedListAsXMLString() const
{
    QString text = XMLStartTag(QStringLiteral("FeedList")) + CRLF;
    text += XMLIndent(2) + XMLElement(QStringLiteral("Name"), FeedListName) + CRLF;
    text += XMLIndent(2) + XMLElement(QStringLiteral("LastUpdated"), DateTimeToDDMMYYYYHHNN(FLastUpdated)) + CRLF;
    text += XMLIndent(2) + XMLElement(QStringLiteral("MixFeedList"), BoolToTrueFalse(IsMixFeedList)) + CRLF;
    text += XMLIndent(2) + XMLElement(QStringLiteral("FeedType"), FeedTypeToString(FeedMixFeedType)) + CRLF;
    text += XMLIndent(2) + CRLF;
    for (const auto &[ID, line] : FeedListFeedDict) {
        // Only lines with an ID below 5 are written: of the IDs 3, 4 and 5, the first two.
        if (ID < 5)
            text += line.FeedInfoAsXMLString(ID);
    }
    text += XMLEndTag(QStringLiteral("FeedList")) + CRLF;
    return text;
}

void TFeedList::FeedListAsTVandrelXMLObjectXML(QStringList &lines, int indent) const
{
    lines << XMLIndent(indent) + XMLStartTag(QStringLiteral("FeedList"));
    lines << XMLIndent(indent + 2) + XMLElement(QStringLiteral("FeedListName"), FeedListName);
    // The date goes out as a plain number with seven decimals, not as the date text of the other
    // forms; trimming removes the padding to 14 places.
    lines << XMLIndent(indent + 2)
            + XMLElement(QStringLiteral("DateTimeStamp"), FormatFloatPadded(FLastUpdated, 14, 7).trimmed());
    lines << XMLIndent(indent + 2)
            + XMLElement(QStringLiteral("IsGuarantyFeedList"), BoolToTrueFalse(IsGuarantyFeedList));
    lines << XMLIndent(indent + 2) + XMLElement(QStringLiteral("MixFeedList"), BoolToTrueFalse(IsMixFeedList));
    lines << XMLIndent(indent + 2) + XMLStartTag(QStringLiteral("FeedInfos"));
    for (const auto &[ID, line] : FeedListFeedDict)
        line.FeedInfoAsTVandrelXMLObjectXML(lines, indent + 4, ID);
    lines << XMLIndent(indent + 2) + XMLEndTag(QStringLiteral("FeedInfos"));
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("FeedList"));
}
