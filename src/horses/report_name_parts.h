#pragma once

#include <QStringList>
#include <vector>

class TStable;

// Report folders and files are named after stables and horses through TStable::NameComponent,
// which tells every name apart. Earlier versions of the program named them after the legal name
// cut to 100 bytes (TStable::EarlierNameComponent), a form two names could share.
//
// Gives the report folders and horse report files that still carry the earlier form the name
// component of their stable or horse, wherever that form can be told to be theirs: where no other
// of the stables (no other horse of the stable) has it as its earlier or present component.
// Reports whose owner cannot be told keep their names. Run once the user's stables are read;
// returns the lines telling what could not be renamed (a stable folder that cannot be moved is
// told as it is moved).
QStringList GiveReportsDistinctNameParts(const std::vector<TStable *> &stables);
