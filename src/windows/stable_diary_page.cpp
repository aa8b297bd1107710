/*
 * Edits the stable's diary as rich text and prints it. StableToControls loads the stored text and
 * clears the document's modified flag; from then on that flag tells the two writing methods
 * whether there is anything to store. The report commands are given a pointer to the editor's
 * document, so loading fills that same document instead of putting a new one in the editor.
 */
#include "windows/stable_diary_page.h"

#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "foundation/vandrel_date.h"
#include "horses/rich_text.h"
#include "horses/stable.h"
#include "presentation/rich_text_document.h"
#include "widgets/diary_editor.h"
#include "windows/stable_report_commands.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

TStableDiaryPage::TStableDiaryPage(TStable &stable, TStableReportCommands &commands, QWidget *parent)
    : QWidget(parent), OS(stable)
{
    setObjectName(QStringLiteral("tsStableDiary"));
    m_diary = new TDiaryEditor("reDivOpplysninger", this);
    btnAddNotes = new QPushButton(this);
    btnAddNotes->setObjectName(QStringLiteral("btnAddNotes"));
    m_diary->ToolBarRow()->addWidget(btnAddNotes);
    m_diary->ToolBarRow()->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_diary);
    connect(btnAddNotes, &QPushButton::clicked, this, [this] { btnAddNotesClick(); });
    const QString page = QStringLiteral("tsStableDiary");
    TStableReportOutput output;
    output.Document = m_diary->Editor()->document();
    commands.AddPage(page, output);
    // With commands as the context object, the connection ends when commands is destroyed, and the
    // lambda's reference to it is not used afterwards.
    connect(m_diary, &TDiaryEditor::PrintRequested, &commands,
            [&commands, page] { commands.Run(TStableReportAction::Print, page); });
    Oversett();
}

void TStableDiaryPage::StableToControls()
{
    QTextEdit *editor = m_diary->Editor();
    // The stored text is RTF in ASCII; a diary of an earlier version is plain text, one line a paragraph.
    SetRichTextDocument(*editor->document(), ReadRichText(OS.StableDiary.toUtf8()));
    editor->moveCursor(QTextCursor::Start);
    editor->document()->setModified(false);
    m_diary->ResetFormatWhenEmpty();
}

void TStableDiaryPage::ControlsToStable()
{
    QTextDocument *document = m_diary->Editor()->document();
    // An untouched diary is not written back, so plain text of an earlier version stays as it is
    // until it is edited.
    if (!document->isModified())
        return;
    OS.StableDiary = QString::fromUtf8(WriteRichText(RichTextOfDocument(*document)));
    document->setModified(false);
}

bool TStableDiaryPage::TypedTextToStable()
{
    const QTextDocument &document = *m_diary->Editor()->document();
    if (!document.isModified())
        return false;
    const QString diary = QString::fromUtf8(WriteRichText(RichTextOfDocument(document)));
    // Unlike ControlsToStable, this leaves the modified flag set, so the text is compared as well:
    // a second call with no typing in between finds the stored text equal and returns false.
    if (diary == OS.StableDiary)
        return false;
    OS.StableDiary = diary;
    return true;
}

void TStableDiaryPage::Oversett()
{
    m_diary->Oversett();
    btnAddNotes->setText(TranslateKey("NotesTxt"));
}

void TStableDiaryPage::btnAddNotesClick()
{
    m_diary->InsertAtTop({TranslateKey("NotesTxt") + u' ' + LongDateText(Today())});
}
