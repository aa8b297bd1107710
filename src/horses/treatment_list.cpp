#include "horses/treatment_list.h"

#include "foundation/translate_text.h"

#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/xml_field_readers.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <algorithm>
#include <utility>

namespace {
using TreatmentPtr = std::unique_ptr<TTreatment>;

// Orders by the calendar day of a date (stable sorts keep the treatments of one day in order).
bool plannedDayBefore(const TreatmentPtr &a, const TreatmentPtr &b)
{
    return a->PlannedDay() < b->PlannedDay();
}

bool doneDayBefore(const TreatmentPtr &a, const TreatmentPtr &b)
{
    return DateOf(a->DoneDate) < DateOf(b->DoneDate);
}

constexpr int RootIcon = 26;
} // namespace

TTreatmentList::TTreatmentList() : HorseOKToStartDate(Today()) {}

void TTreatmentList::Clear()
{
    FList.clear();
}

qint64 TTreatmentList::CheckSum() const
{
    qint64 sum = 0;
    for (const auto &t : FList)
        sum += t->CheckSum();
    return sum;
}

TTreatment *TTreatmentList::AddTreatment(std::unique_ptr<TTreatment> treatment)
{
    FList.push_back(std::move(treatment));
    return FList.back().get();
}

int TTreatmentList::RemoveTreatment(const TTreatment *treatment)
{
    const auto it =
        std::find_if(FList.begin(), FList.end(), [treatment](const auto &t) { return t.get() == treatment; });
    if (it == FList.end())
        return -1;
    const int index = static_cast<int>(it - FList.begin());
    if (SelectedTreatment == treatment)
        SelectedTreatment = nullptr;
    FList.erase(it);
    return index;
}

TTreatment *TTreatmentList::GetTreatment(int index) const
{
    return index >= 0 && index < Count() ? FList[index].get() : nullptr;
}

void TTreatmentList::SetTreatment(int index, std::unique_ptr<TTreatment> value)
{
    if (index >= 0 && index < Count())
        FList[index] = std::move(value);
    else if (index >= Count())
        AddTreatment(std::move(value));
}

void TTreatmentList::SortByPlannedDate()
{
    std::stable_sort(FList.begin(), FList.end(), plannedDayBefore);
}

void TTreatmentList::SortByDoneDate()
{
    std::stable_sort(FList.begin(), FList.end(), doneDayBefore);
}

void TTreatmentList::SortAllPlannedBeforeDone()
{
    SortByPlannedDate();
    const auto firstDone =
        std::stable_partition(FList.begin(), FList.end(), [](const auto &t) { return !t->TreatmentDone(); });
    std::stable_sort(firstDone, FList.end(), doneDayBefore);
}

bool TTreatmentList::HasTreatmentType(TTreatmentType type) const
{
    return std::any_of(FList.begin(), FList.end(), [type](const auto &t) { return t->TreatmentType == type; });
}

bool TTreatmentList::HasPlannedTreatmentType(TTreatmentType type) const
{
    return std::any_of(FList.begin(), FList.end(),
                       [type](const auto &t) { return t->TreatmentType == type && !t->TreatmentDone(); });
}

bool TTreatmentList::HasDoneTreatmentType(TTreatmentType type) const
{
    return std::any_of(FList.begin(), FList.end(),
                       [type](const auto &t) { return t->TreatmentType == type && t->TreatmentDone(); });
}

bool TTreatmentList::TreatmentPending() const
{
    return std::any_of(FList.begin(), FList.end(), [](const auto &t) { return !t->TreatmentDone(); });
}

TTreatment *TTreatmentList::FirstPendingTreatment()
{
    SortByPlannedDate();
    const auto it = std::find_if(FList.begin(), FList.end(), [](const auto &t) { return !t->TreatmentDone(); });
    return it == FList.end() ? nullptr : it->get();
}

TTreatment *TTreatmentList::FirstPendingTreatment(TTreatmentType type)
{
    SortByPlannedDate();
    const auto it = std::find_if(FList.begin(), FList.end(),
                                 [type](const auto &t) { return t->TreatmentType == type && !t->TreatmentDone(); });
    return it == FList.end() ? nullptr : it->get();
}

bool TTreatmentList::TreatmentPlannedBeforeDate(TTreatmentType type, TDateTime beforeDate) const
{
    return std::any_of(FList.begin(), FList.end(), [&](const auto &t) {
        return t->TreatmentType == type && !t->TreatmentDone() && t->PlannedDay() <= beforeDate;
    });
}

bool TTreatmentList::TreatmentActivityPlannedBeforeDate(TDateTime beforeDate) const
{
    if (HorseOKToStartDate <= beforeDate)
        return true;
    return std::any_of(FList.begin(), FList.end(),
                       [&](const auto &t) { return !t->TreatmentDone() && t->PlannedDay() <= beforeDate; });
}

TTreatmentTreeNode TTreatmentList::Generate_tvTreatments(bool showTreatmentTypes)
{
    auto treatmentNode = [](TTreatment *t) {
        TTreatmentTreeNode node;
        node.Text = t->Nodetext();
        node.Icon = t->GetColorCode();
        node.Treatment = t;
        return node;
    };
    TTreatmentTreeNode root;
    root.Icon = RootIcon;
    if (!showTreatmentTypes) {
        SortAllPlannedBeforeDone();
        for (const auto &t : FList)
            root.Children.push_back(treatmentNode(t.get()));
        return root;
    }
    for (TTreatmentType type : AllTreatmentTypes) {
        TTreatmentTreeNode typeNode;
        typeNode.Text = TreatmentTypeTextKey(type);
        typeNode.Icon = TreatmentTypeIcon(type);
        typeNode.Type = type;
        root.Children.push_back(typeNode);
    }
    for (const auto &t : FList) {
        std::vector<TTreatmentTreeNode> &siblings = root.Children[static_cast<std::size_t>(t->TreatmentType)].Children;
        const auto before = std::find_if(siblings.begin(), siblings.end(), [&](const TTreatmentTreeNode &n) {
            return n.Treatment->PlannedDate <= t->PlannedDate;
        });
        siblings.insert(before, treatmentNode(t.get()));
    }
    return root;
}

void TTreatmentList::Asxml(QStringList &lines, int indent) const
{
    XmlLineWriter writer(lines);
    Asxml(writer, indent);
}

void TTreatmentList::Asxml(XmlLineWriter &writer, int indent) const
{
    writer.StartTag(indent, "TreatmentList");
    writer.Element(indent + 2, "Name", TreatmentListName);
    writer.DateElement(indent + 2, "OKToStartDate", HorseOKToStartDate);
    for (const auto &t : FList)
        t->AsXML(writer, indent + 2);
    writer.EndTag(indent, "TreatmentList");
}

void TTreatmentList::LoadFromXMLNode(const pugi::xml_node &treatmentListNode, QStringList *problems)
{
    if (!treatmentListNode.first_child())
        return;
    TreatmentListName = XmlChildText(treatmentListNode, "Name");
    ReadXmlChildDate(treatmentListNode, "OKToStartDate", HorseOKToStartDate, problems);
    if (!treatmentListNode.child("Treatment"))
        return;
    SelectedTreatment = nullptr;
    Clear();
    int number = 0;
    QStringList treatmentProblems;
    for (const pugi::xml_node &node : treatmentListNode.children("Treatment")) {
        ++number;
        auto treatment = std::make_unique<TTreatment>();
        treatment->LoadFromXMLNode(node, problems ? &treatmentProblems : nullptr);
        for (const QString &problem : std::as_const(treatmentProblems))
            *problems << QStringLiteral("Treatment %1/").arg(number) + problem;
        treatmentProblems.clear();
        AddTreatment(std::move(treatment));
    }
}

QString TTreatmentList::TreatmentsShortReport() const
{
    if (FList.empty())
        return TranslateKey("NoTreatmentsRegisteredTxt");
    QString text;
    for (int index = 0; index < Count(); ++index)
        text += QStringLiteral("Node ") + QString::number(index) + QStringLiteral("  ") + FList[index]->TestReport();
    return text;
}
