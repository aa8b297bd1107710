#include "presentation/command_state_rules.h"

#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"

TSelectionCommandStates SelectionCommandStates(TSelectedNode selected)
{
    // Without a node (an e-mail, for one, clears the current node) every command is disabled: there
    // is nothing for it to act on, and a click would do nothing.
    TSelectionCommandStates states;
    const bool stable = selected == TSelectedNode::Stable || selected == TSelectedNode::SpecialStable;
    states.DeleteStable = stable;
    // A new horse goes into the selected stable, the stable of the selected list or horse.
    states.NewHorse = stable || selected == TSelectedNode::StableFeedList || selected == TSelectedNode::Horse;
    states.NewFeed = stable || selected == TSelectedNode::StableFeedList || selected == TSelectedNode::OtherFeedList;
    states.ResetObjectProperties = selected == TSelectedNode::SpecialStable;
    return states;
}

QString WebHorseHint(int total, int newHorses)
{
    return TranslateText(QStringLiteral("WebHorsesTxt")) + QStringLiteral(": ")
        + TranslateText(QStringLiteral("TotalTxt")) + QLatin1Char(' ') + QString::number(total) + QStringLiteral(", ")
        + LowerCaseFirstLetter(TranslateText(QStringLiteral("New_nTxt"))) + QLatin1Char(' ')
        + QString::number(newHorses);
}

int WebHorseIcon(int newHorses)
{
    return newHorses > 0 ? 88 : 87;
}
