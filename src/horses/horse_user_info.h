#pragma once

#include "foundation/vandrel_date.h"

#include <QStringList>
#include <pugixml.hpp>

class XmlLineWriter;

// An older record of a horse's care: the next shoeing, worming and vaccination, the first racing
// day and five lists of notes. Nothing edits it any more; it travels with the horse from file to
// file as the element HorseUserInfo.
class THorseUserInfo
{
public:
    TDateTime NextShoeing = NoDate;
    TDateTime NextWorming = NoDate;
    TDateTime NextVaccination = NoDate;
    TDateTime FirstRacingDate = NoDate;
    QStringList slVaccinations;
    QStringList slShoeing;
    QStringList slWorming;
    QStringList slTrainingSessions;
    QStringList slVetTreatments;

    // One line per list holding the list's element name; shoeing today + 20, worming today + 30,
    // vaccination today + 40, first racing day today - 10.
    static THorseUserInfo CreateTest();

    // <HorseUserInfo> at indent; at indent + 2 the four dates (dd/mm/yyyy) and the five lists (one
    // Item per line); </HorseUserInfo> at indent.
    void AsXML(QStringList &lines, int indent) const;
    void AsXML(XmlLineWriter &writer, int indent) const;
    // Reads every element of the node on its own: a date or list element that is missing, or a
    // date that does not read, leaves its field as it was; a date that does not read is added to
    // the problems (when given) as "<element>: <reason>".
    void LoadFromXMLNode(const pugi::xml_node &node, QStringList *problems = nullptr);

    // Developer text: "TestReport THorseUserInfo", then "NextShoeing = ", "NextWorming = ",
    // "NextVaccination = " and "FirstRacingDate = " with the dates in the locale's short form, and
    // "Vaccinations = ", "Shoeing = ", "Worming = " and "VetTreatments = " with their lines joined
    // by ", "; lines joined by CR LF.
    QString TestReport() const;
};
