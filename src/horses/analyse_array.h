#pragma once

#include "foundation/operation_result.h"

#include <QIODevice>
#include <QList>
#include <QString>
#include <memory>

// A growable list of analysis values from the program's older files, kept by every horse and read
// by nothing else. Positions count from 0; a position that was never set holds 0.
class TAnalyseArray
{
public:
    // The component's class name in its textual form.
    static const QString ClassName;

    // The values in position order.
    const QList<double> &Liste() const { return IntListe; }

    // The value at the position; 0 for a negative position or one beyond the end (the list does
    // not grow by reading).
    double GetAnalyse(int indeks) const;
    // Adds zero positions until the position exists, then stores the value there. A negative
    // position changes nothing.
    void SetAnalyse(int indeks, double value);

    int count() const { return static_cast<int>(IntListe.size()); }

    // A new array with the same values at the same positions.
    std::unique_ptr<TAnalyseArray> Autokopier() const;

    // One line per position, the value as padded fixed-point text (precision 10, 3 decimals),
    // each line ended by CR LF, written at the stream's current position.
    bool WriteAnalyser(QIODevice &stream) const;
    // Reads the lines of the whole stream; the value of each line (the first "," read as ".", a
    // text that is no number as 0) is stored at the line's position.
    void ReadAnalyser(QIODevice &stream);

    // The array in the textual component form, its values in the binary property "Analyser" (the
    // lines of WriteAnalyser), replacing the file.
    OperationResult WriteToFile(const QString &fileName) const;
    // Reads the textual component form; the values are replaced by those of its "Analyser"
    // property (none: the array is emptied). A missing or damaged file, or one of another class,
    // changes nothing.
    OperationResult LoadFromFile(const QString &fileName);

private:
    QList<double> IntListe;
};
