#include "shell/tree_commands.h"

#include "foundation/busy_cursor.h"
#include "foundation/contacts.h"
#include "foundation/message_dialogs.h"
#include "foundation/shell_windows.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "shell/mail_hand_off.h"
#include "shell/move_horse_dialog.h"
#include "shell/navigation_tree.h"
#include "widgets/window_registry.h"

#include <QFile>
#include <QTreeWidget>

namespace {
// True when the file to mail is there; a file that is not is told.
bool TreeMailFileFound(const QString &file)
{
    if (QFile::exists(file))
        return true;
    ShowClassicMessage(TranslateKey("FileNotFoundTxt") + QLatin1Char(' ') + file);
    return false;
}

// Hands the file on by e-mail; a file that is not there is told instead.
void MailFile(MailHandOff *mail, const QString &subject, const QString &file, const QString &recipient)
{
    if (!TreeMailFileFound(file) || !mail)
        return;
    TMailMessage message;
    message.Subject = subject;
    message.Attachments << file;
    if (!recipient.isEmpty())
        message.Recipients << recipient;
    mail->Send(message);
}
} // namespace

QString FreeHorseName(const TStable &stable, const QString &name, bool numbered)
{
    return !numbered && !stable.HasHorseNameIgnoringCase(name)
        ? name
        : stable.GetFirstFreeHorseName(name, Qt::CaseInsensitive);
}

TTreeCommands::TTreeCommands(TNavigationTree &tree, TTreeCommandWindows windows, TTreeCommandServices services)
    : Mail(services.Mail), Contacts(services.Contacts),
      QuickFeedListNames(std::move(services.QuickFeedListNames)), ShowNode(std::move(services.ShowNode)),
      RefreshCommandStates(std::move(services.RefreshCommandStates)), m_tree(tree), m_windows(windows)
{
}

TTreeCommands::~TTreeCommands() = default;

QTreeWidgetItem *TTreeCommands::selectedNode() const
{
    return m_tree.Widget().currentItem();
}

void TTreeCommands::refreshCommandStates() const
{
    if (RefreshCommandStates)
        RefreshCommandStates();
}

ObjectWindow *TTreeCommands::openWindow(const TWindowKey &key) const
{
    return m_windows.Registry ? m_windows.Registry->Window(key) : nullptr;
}

void TTreeCommands::keepHorseWindowEdits(THorse &horse) const
{
    if (ObjectWindow *window = openWindow(WindowKeyOf(TWindowKind::Horse, horse)))
        window->WriteEdits();
}

void TTreeCommands::popShowItemClick()
{
    if (QTreeWidgetItem *node = selectedNode(); node && ShowNode)
        ShowNode(node);
}

void TTreeCommands::popEmailItemClick()
{
    QTreeWidgetItem *node = selectedNode();
    if (!node)
        return;
    miSaveOpenWindowsDataClick();
    const auto ownerAddress = [this](const QString &owner) {
        const TContact *contact = Contacts && !owner.isEmpty() ? Contacts->FindContactByName(owner) : nullptr;
        return contact ? contact->Email : QString();
    };
    // A horse opens the e-mail dialog with its export file attached, where the user adds reports and
    // recipients; without the shell's windows the file goes straight to the mail hand-off. A
    // stable's export file goes straight to the mail hand-off, addressed to the stable's owner. A
    // file that could not be written is not sent: an older file of that name would go in its place.
    // Each save tells why it failed itself.
    ShellWindows *shellWindows = CurrentShellWindows();
    if (THorse *horse = m_tree.HorseOf(node)) {
        const QString file = ExportImportFileName(*horse);
        if (SaveAsExportFile(*horse, true)) {
            if (!shellWindows)
                MailFile(Mail, horse->HorseName, file, ownerAddress(horse->HorseOwner));
            else if (TreeMailFileFound(file))
                shellWindows->ShowHorseMail(horse, file);
        }
    } else if (TStable *stable = m_tree.StableOf(node)) {
        const QString file = stable->ExportImportFileName();
        if (stable->SaveAsExportFile(true))
            MailFile(Mail, stable->StableName(), file, ownerAddress(stable->FStableOwner));
    } else if (TFeedList *list = m_tree.FeedListOf(node)) {
        if (list->SaveAsExportFile())
            MailFile(Mail, list->FeedListName, list->ExportImportFileName(), QString());
    }
    m_tree.Widget().setCurrentItem(nullptr);
}

void TTreeCommands::popMakeExportFileClick()
{
    QTreeWidgetItem *node = selectedNode();
    if (THorse *horse = m_tree.HorseOf(node)) {
        keepHorseWindowEdits(*horse);
        (void)SaveAsExportFile(*horse, false);
    } else if (TStable *stable = m_tree.StableOf(node)) {
        BusyCursor busy;
        (void)stable->SaveAsExportFile(false);
    } else if (TFeedList *list = m_tree.FeedListOf(node)) {
        (void)list->SaveAsExportFile();
    }
}

void TTreeCommands::popCopyObjectClick()
{
    QTreeWidgetItem *node = selectedNode();
    if (THorse *horse = m_tree.HorseOf(node))
        copyHorse(*horse);
    else if (TFeedList *list = m_tree.FeedListOf(node);
             list && !list->IsStableFeedList && !list->IsGuarantyFeedList && !list->IsUserFeedList)
        copyFeedList(*list);
    refreshCommandStates();
}

void TTreeCommands::copyHorse(THorse &horse)
{
    QTreeWidgetItem *node = m_tree.Widget().currentItem();
    TStable *stable = m_tree.OwningStableOf(node);
    if (!stable)
        return;
    keepHorseWindowEdits(horse);
    QString name = horse.HorseName;
    if (!name.contains(QStringLiteral("_Copy")))
        name += QStringLiteral("_Copy");
    OperationResult result = OperationResult::success();
    THorse *copy = takeInHorse(*stable, horse, FreeHorseName(*stable, name, true), result);
    if (!copy) {
        ShowFailure(result);
        return;
    }
    m_tree.UpdatetvAllIconsVer3();
    if (stable->Services.Horses)
        copy->ShowfrmHorseInfo(*stable->Services.Horses, stable->Services.Windows);
}

void TTreeCommands::copyFeedList(const TFeedList &list)
{
    std::unique_ptr<TFeedList> copy = TFeedList::CreateCopyFeedList(list);
    QStringList names;
    m_tree.GetAllFeedListNames(names);
    QStringList avoided = QuickFeedListNames ? QuickFeedListNames() : QStringList();
    names += avoided;
    // A name whose file another list has is passed over as well.
    QString name = m_tree.GetFirstFreeFeedListName(copy->FeedListName, avoided, TranslateKey("MyFeedListTxt"));
    while (TFeedList::FeedListNameTaken(name, names)) {
        avoided << name;
        name = m_tree.GetFirstFreeFeedListName(copy->FeedListName, avoided, TranslateKey("MyFeedListTxt"));
    }
    copy->FeedListName = name;
    // The copy lives in its own file; one that cannot be written is not offered as a list.
    const OperationResult saved = copy->SaveToFile(copy->FeedListFileName());
    if (!saved) {
        ShowFailure(saved);
        return;
    }
    m_tree.AddGlobalFeedlist(std::move(copy));
}

void TTreeCommands::popResetObjectPropertiesClick()
{
    if (TStable *stable = m_tree.StableOf(selectedNode()))
        stable->SetModelHorseStable(false);
    m_tree.UpdatetvAllIconsVer3();
    refreshCommandStates();
}
