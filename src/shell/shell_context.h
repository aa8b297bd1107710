#pragma once

#include "foundation/contacts.h"
#include "horses/behovs_liste.h"
#include "shell/data_root_lock.h"
#include "shell/program_state.h"
#include "shell/vandrel_classes.h"

#include <QStringList>
#include <memory>

// What the shell holds for the whole run beside the application context: the program-wide values,
// the user-data container, the contacts register and the choice lists the boot prepares for the
// start panel.
struct TShellContext
{
    TProgramState State;
    std::unique_ptr<TVandrelClasses> VandrelClasses;
    TContacts Contacts;

    // The language choice: the native names of the start country and the languages offered, and
    // the entry of the active country (-1: none).
    QStringList TranslationChoices;
    int TranslationChoiceIndex = -1;
    // The energy/protein country choice: the active country first, then the other countries with
    // a selection of their own.
    QStringList EPChoices;
    // The requirement-rule list of the rule editor, read at start from the resources folder;
    // empty when the file is missing or cannot be read.
    TBehovsListe RequirementRules;
    // The running program's lock of its data root; none in tests that run no program.
    std::unique_ptr<DataRootLock> RootLock;
    // The lock of the root the data are moving to, from before the copy until the move is done or
    // given up.
    std::unique_ptr<DataRootLock> NewRootLock;
};
