#pragma once

#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <vector>

// A named group of nutrients in display order.
class TNutrientGroup
{
public:
    explicit TNutrientGroup(const QString &name) : intGroupName(name) {}

    QString GroupName() const { return intGroupName; }
    int Count() const { return int(NutrientSequence.size()); }

    void AddNutrient(int position, const QString &name);
    // Every child element is a nutrient, named by its Value attribute, in document order.
    void LoadFromGroupNode(const pugi::xml_node &node);
    // Appends the names of positions 0 to Count - 1 (empty for a position not present).
    void GetNutrientSequence(QStringList &list) const;
    // <NutrientGroup Name="..."> at indent, one <Nutrient Value="..."/> per nutrient at indent + 2.
    void GetNutrientGroupAsXML(QStringList &lines, int indent) const;

private:
    QString intGroupName;
    std::map<int, QString> NutrientSequence;
};

// A named display order of nutrients, divided into numbered groups.
class TNutrientSchema
{
public:
    explicit TNutrientSchema(const QString &name) : FSchemaName(name) {}

    QString SchemaName() const { return FSchemaName; }
    int Count() const { return int(NutrientGroupDict.size()); }

    void AddGroup(int number, std::unique_ptr<TNutrientGroup> group);
    // Every child element is a group, in document order.
    void LoadFromSchemaNode(const pugi::xml_node &node);
    // Appends every group's nutrients, the groups in number order.
    void GetNutrientSequence(QStringList &list) const;
    bool HasGroup(const QString &name) const { return GetGroup(name) != nullptr; }
    // The first group of that name; none when no group has it.
    const TNutrientGroup *GetGroup(const QString &name) const;
    // <NutrientSchema Name="..."> at indent, its groups at indent + 2.
    void GetNutrientSchemaAsXML(QStringList &lines, int indent) const;

private:
    QString FSchemaName;
    std::map<int, std::unique_ptr<TNutrientGroup>> NutrientGroupDict;
};

// The named schemas, in file order, and the name of the active one.
//
// The rest of the program relies on two schemas: "AllNutrients" (every nutrient; the active schema
// at start) and "Requirementlist" (the nutrients that have requirements). A missing schema never
// stops the program: the load reports the missing ones and makes "AllNutrients", when missing, from
// the nutrients of the other schemas in file order; a lookup of any other missing schema is
// reported once and answers an empty schema of that name, and a missing active schema reads as
// "AllNutrients".
class TNutrientSchemas
{
public:
    static inline const QString AllNutrientsName = QStringLiteral("AllNutrients");
    static inline const QString RequirementlistName = QStringLiteral("Requirementlist");

    QString ActiveSchema() const { return FActiveSchema; }
    void SetActiveSchema(const QString &name) { FActiveSchema = name; }
    int Count() const { return int(NutrientSchemaDict.size()); }

    // Reads every child element as a schema, in document order. Everything readable is loaded; the
    // failure lists the problems found: a schema name given twice (the first one counts) and each
    // missing schema that the program relies on (with its stand-in, see above).
    OperationResult LoadFromSchemasNode(const pugi::xml_node &node);

    bool HasSchema(const QString &name) const { return FindNutrientSchema(name) != nullptr; }
    // The schema of that name; none when it is not loaded.
    const TNutrientSchema *FindNutrientSchema(const QString &name) const;
    // The schema of that name. A missing one is reported to the user (once per name) and answers
    // "AllNutrients" for the active schema's name, otherwise an empty schema of that name.
    const TNutrientSchema &GetNutrientSchema(const QString &name) const;
    // The active schema, with the same fallback.
    const TNutrientSchema &GetActiveNutrientSchema() const;

    // Appends the sequences of all schemas, the schemas in name order.
    void GetNutrientSequence(QStringList &list) const;
    // <NutrientSchemas> at indent, its schemas at indent + 2.
    void GetNutrientSchemasAsXML(QStringList &lines, int indent) const;

private:
    const TNutrientSchema &missingSchema(const QString &name) const;

    QString FActiveSchema;
    std::vector<std::unique_ptr<TNutrientSchema>> NutrientSchemaDict;
    // Empty stand-ins for the schemas asked for but not loaded, and which of them were reported.
    mutable std::map<QString, std::unique_ptr<TNutrientSchema>> FMissingSchemas;
};
