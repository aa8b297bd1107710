#pragma once

#include "feeds_test_support.h"

#include "foundation/language_organizer.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"

#include <QDir>

// The bytes of a laboratory result file below tests/fixtures/laboratory/.
inline QByteArray LaboratoryFixture(const QString &name)
{
    QFile file(QDir(QStringLiteral(VANDREL_FIXTURES_DIR "/laboratory")).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return file.readAll();
}

// A user of the given interface country with the fixtures' nutrients and DCP as protein output;
// numbers are written with "." .
class LaboratoryTest : public FeedsTest
{
protected:
    explicit LaboratoryTest(int userCountry = 47)
    {
        useNutrients(T3EnergyObject(TEnergyBasis::NE, TEnergyUnit::fe, 1, 0),
                     T3ProteinObject(TProteinCalculationSystem::DCP, 0));
        test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
        useCountry(userCountry);
        // The fixture organizer has no display names, which its loader tells.
        test.prompter.clearMessages();
    }

    void useCountry(int country)
    {
        if (!test.context.LanguageOrganizer->HasCountry(country)) {
            EXPECT_TRUE(test.context.LanguageOrganizer->AddCountry(country));
        }
        test.context.LanguageOrganizer->SetActiveCountry(country);
    }

    // Writes a fixture (or the given bytes) into the data root and gives its path.
    QString fixtureFile(const QString &name)
    {
        return root.write(QStringLiteral("lab/") + name, LaboratoryFixture(name));
    }
    QString textFile(const QString &name, const QByteArray &bytes)
    {
        return root.write(QStringLiteral("lab/") + name, bytes);
    }

    // The shipped English texts, for a test that reads a message's words; the user lives in Norway,
    // so that Norwegian analyses are taken in the English interface.
    void useShippedTexts()
    {
        ASSERT_TRUE(UseShippedTranslation(test.context));
        test.shell.homeCountry = 47;
    }

    bool lastMessageHas(const QString &part) const
    {
        return !test.prompter.messages().empty() && test.prompter.messages().back().contains(part);
    }

    ScopedLocale locale{QLocale::c()};
};
