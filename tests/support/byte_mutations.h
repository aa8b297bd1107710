#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <random>
#include <vector>

// Damaged copies of a real file for robustness tests: truncations, flipped, inserted and deleted
// bytes, duplicated and unclosed elements, huge numbers, very long texts, invalid UTF-8 and the
// empty file. The same seed gives the same damage.
class ByteMutations
{
public:
    explicit ByteMutations(unsigned seed) : m_random(seed) {}

    // One to three kinds of damage applied to the original.
    QByteArray mutate(const QByteArray &original);

    // The empty file, the file cut in the middle and count randomly damaged copies, in that order.
    std::vector<QByteArray> variants(const QByteArray &original, int count);

private:
    QByteArray mutateOnce(QByteArray bytes);
    int uniform(int low, int high);
    int position(const QByteArray &bytes);

    std::mt19937 m_random;
};

// A short printable label for a failing variant: its size and its first bytes.
QString DescribeBytes(const QByteArray &bytes);

// How many damaged copies the robustness tests make of a test fixture and of a shipped file.
constexpr int FixtureMutations = 250;
constexpr int ShippedFileMutations = 60;

// What a load of a file that does not parse must give: MayLoad for formats without such a notion
// (lines, component texts); MustFail checks the empty and the half file; XmlMustFail and
// JsonMustFail check every variant whose whole text is no XML document or no JSON document.
enum class UnparsedFile { MayLoad, MustFail, XmlMustFail, JsonMustFail };

// Feeds the empty file, the file cut in half and count damaged copies of original to load, which
// returns whether the load succeeded and checks that the loaded object is usable. A variant that
// does not parse (see UnparsedFile) must give a failure.
void LoadEveryVariant(unsigned seed, const QByteArray &original, int count,
                      const std::function<bool(const QByteArray &)> &load,
                      UnparsedFile unparsed = UnparsedFile::MustFail);
