/*
 * Builds one stable's XML over many calls instead of one. MakePiece moves through an opening, a
 * piece for each horse and a closing, adding to one writer; the caller repeats it until it gives
 * true, then reads Result and takes the bytes.
 */
#include "shell/stable_part_pieces.h"

#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "horses/stable.h"

#include <algorithm>

namespace {
// The stable's element lies at this indent within the document.
constexpr int StableIndent = 2;
} // namespace

OperationResult StablePartFailure(const TStable &stable, const std::exception &error)
{
    return OperationResult::failure(
        TranslateKey("ErrorCouldNotCreateUserDataXmlTxt").arg(stable.StableName(), QString::fromUtf8(error.what())));
}

bool TStablePartPieces::MakePiece()
{
    try {
        if (!m_begun) {
            m_begun = true;
            m_stable.UseExportXMLFileMode = false;
            m_horses.clear();
            for (const THorse *horse : m_stable.HorseCollection.HorsesInNameOrder())
                m_horses.push_back(horse->Serial.Value());
            m_next = 0;
            // Drops what was written before a restart, so the new part does not follow a half-made
            // one.
            m_writer.TakeBytes();
            m_stable.XMLBeforeHorses(m_writer, StableIndent);
            return false;
        }
        // A stable with two horses takes four calls, of which the last gives true.
        if (m_next < m_horses.size())
            return makeHorsePiece();
        m_stable.XMLAfterHorses(m_writer, StableIndent);
        m_writer.BlankLine(0);
    } catch (const std::exception &error) {
        // Falls through to true: a failure ends the part as completion does, and only Result tells
        // them apart.
        m_result = StablePartFailure(m_stable, error);
    }
    return true;
}

bool TStablePartPieces::makeHorsePiece()
{
    const quint64 serial = m_horses[m_next];
    const auto &horses = m_stable.HorseCollection.Horses();
    const auto found = std::find_if(horses.begin(), horses.end(),
                                    [serial](const auto &entry) { return entry.second->Serial.Value() == serial; });
    if (found == horses.end()) {
        // The horse left the stable since the part began: the part begins again.
        m_begun = false;
        return false;
    }
    HorseAsXML(*found->second, m_writer, StableIndent + 4);
    ++m_next;
    return false;
}
