/*
 * Checks that JsonObjectMembers lists the members of a JSON object in text order, with decoded
 * names and values left as raw JSON, and that it gives a reason when the text is no object.
 */
#include "foundation/json_object_members.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
QStringList namesOf(const std::vector<JsonObjectMember> &members)
{
    QStringList names;
    for (const JsonObjectMember &member : members)
        names << member.name;
    return names;
}
} // namespace

TEST(JsonObjectMembers, KeepsOrderRepeatsAndRawValues)
{
    const auto members = JsonObjectMembers(R"({ "b": 1, "a": {"x": [1, "}"]}, "b" : "two\"", "\u00e6": null })");
    ASSERT_TRUE(members);
    EXPECT_EQ(namesOf(*members),
              (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("æ")}));
    EXPECT_EQ(members->at(0).value, "1");
    EXPECT_EQ(members->at(1).value, R"({"x": [1, "}"]})");
    // A string value keeps its quotes and its escape.
    EXPECT_EQ(members->at(2).value, R"("two\"")");
    EXPECT_EQ(members->at(3).value, "null");
}

TEST(JsonObjectMembers, AByteOrderMarkIsSkippedAsTheJsonReaderSkipsIt)
{
    const QByteArray text = "\xEF\xBB\xBF{\"Hay\": 12, \"Oats\": 7}";
    ASSERT_TRUE(QJsonDocument::fromJson(text).isObject()) << "the JSON reader takes the mark";
    const auto members = JsonObjectMembers(text);
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 2u);
    EXPECT_EQ(members->at(0).name, QStringLiteral("Hay"));
    EXPECT_EQ(members->at(0).value, "12");
    EXPECT_EQ(members->at(1).name, QStringLiteral("Oats"));
    EXPECT_EQ(members->at(1).value, "7");

    // An object without members is a valid result with an empty list, not a failure.
    const auto empty = JsonObjectMembers("\xEF\xBB\xBF  {}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(JsonObjectMembers, TextThatIsNoObjectGivesNoMembersAndAReason)
{
    // An array, a missing value, no text and a byte-order mark alone must all fail with a message.
    for (const QByteArray &text :
         {QByteArray("[1, 2]"), QByteArray("{\"a\": }"), QByteArray(""), QByteArray("\xEF\xBB\xBF")}) {
        QString error;
        EXPECT_FALSE(JsonObjectMembers(text, &error)) << text.toStdString();
        EXPECT_FALSE(error.isEmpty()) << text.toStdString();
    }
}
