/*
 * Moves a horse's diary and three short memos between the horse's byte streams and the editors on
 * this page. Load fills the editors and marks their documents unmodified; from then on that
 * modified flag decides what goes back. WriteToHorse stores the flagged texts and drops the flag,
 * while TypedTextToHorse stores them but keeps it. The insert, clear and print commands work on
 * the editor's content, so a horse sees their effect only after one of those two calls.
 */
#include "windows/horse/diary_page.h"

#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/short_date_text.h"
#include "foundation/stream_text.h"
#include "foundation/translate_text.h"
#include "foundation/vandrel_date.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "horses/rich_text.h"
#include "platform/named_control.h"
#include "platform/report_printing.h"
#include "presentation/rich_text_document.h"
#include "widgets/diary_editor.h"
#include "widgets/picture_icons.h"

#include <QBuffer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The stream is copied because QBuffer needs an array it may write to. If the buffer does not
// open, the memo is shown empty.
QString DiaryMemoText(const QByteArray &stream)
{
    QByteArray bytes = stream;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QString();
    return StreamToStrings(buffer).join(u'\n');
}

// Reverse of DiaryMemoText: the text "a\nb" is stored as the two lines "a" and "b". An empty text
// must skip the split, which would otherwise yield one empty line instead of none; the result is
// then an empty array.
QByteArray DiaryMemoStream(const QString &text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (buffer.open(QIODevice::WriteOnly) && !text.isEmpty())
        StringsToStream(buffer, text.split(u'\n'));
    return bytes;
}

} // namespace

TDiaryPage::TDiaryPage(QWidget *parent) : THorseWindowPage(parent)
{
    setObjectName(QStringLiteral("tsDiary"));
    m_diary = new TDiaryEditor("reDiary", this);
    btnAddDate = Named(new QPushButton(this), "btnAddDate");
    btnAddRation = Named(new QPushButton(this), "btnAddRation");
    btnAddHorseInfo = Named(new QPushButton(this), "btnAddHorseInfo");
    btnClearDiary = Named(new QPushButton(this), "btnClearDiary");
    imgDiaryReady = MakeReadyImage("imgDiaryReady", this);
    gbHorseInformation = Named(new QGroupBox(this), "gbHorseInformation");
    meAvtegn = Named(new QPlainTextEdit(gbHorseInformation), "meAvtegn");
    meKondisjon = Named(new QPlainTextEdit(gbHorseInformation), "meKondisjon");
    meEierOpplysninger = Named(new QPlainTextEdit(gbHorseInformation), "meEierOpplysninger");
    // The order matters: layOut places the controls made above and creates the memo labels, and
    // Oversett then looks those labels up to caption them.
    layOut();
    connectControls();
    Oversett();
}

void TDiaryPage::layOut()
{
    // The page's commands have a row of their own above the editor and its formatting tools: on
    // one row with them, the page would be wider than the window at its default size on a small
    // screen.
    auto *commands = new QHBoxLayout;
    for (QPushButton *button : {btnAddDate, btnAddRation, btnAddHorseInfo, btnClearDiary})
        commands->addWidget(button);
    commands->addStretch();
    commands->addWidget(imgDiaryReady);

    auto *memos = new QGridLayout(gbHorseInformation);
    int column = 0;
    for (QPlainTextEdit *memo : {meAvtegn, meKondisjon, meEierOpplysninger}) {
        // The label's object name is "lbl" plus the memo's, for example "lblmeAvtegn". Oversett
        // finds the label by that name, so both places must build it alike.
        auto *label = Named(new QLabel(gbHorseInformation), ("lbl" + memo->objectName().toLatin1()).constData());
        memos->addWidget(label, 0, column);
        memos->addWidget(memo, 1, column++);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(m_diary, 3);
    layout->addWidget(gbHorseInformation, 1);
}

void TDiaryPage::connectControls()
{
    // Printing is requested from within the diary editor, but handled here because the page knows
    // the horse whose name goes into the title.
    connect(m_diary, &TDiaryEditor::PrintRequested, this, [this] { btnPrintDiaryClick(); });
    connect(btnAddDate, &QPushButton::clicked, this, [this] { btnAddDateClick(); });
    connect(btnAddRation, &QPushButton::clicked, this, [this] { btnAddRationClick(); });
    connect(btnAddHorseInfo, &QPushButton::clicked, this, [this] { btnAddHorseInfoClick(); });
    connect(btnClearDiary, &QPushButton::clicked, this, [this] { btnClearDiaryClick(); });
}

void TDiaryPage::Load(THorse &horse)
{
    // Compares the address, not the content: to read the same horse again, Clear must come first.
    if (m_horse == &horse)
        return;
    m_horse = &horse;
    QTextEdit *reDiary = m_diary->Editor();
    SetRichTextDocument(*reDiary->document(), ReadRichText(horse.FDiaryStream));
    reDiary->moveCursor(QTextCursor::Start);
    // Filling the editor is not a user's change. The flag is lowered after the text is set, so
    // that WriteToHorse does not rewrite a diary nobody edited.
    reDiary->document()->setModified(false);
    meAvtegn->setPlainText(DiaryMemoText(horse.FHorseDescriptionStream));
    meKondisjon->setPlainText(DiaryMemoText(horse.FHorseConditionStream));
    meEierOpplysninger->setPlainText(DiaryMemoText(horse.FHorseOwnerInfoStream));
    for (QPlainTextEdit *memo : {meAvtegn, meKondisjon, meEierOpplysninger})
        memo->document()->setModified(false);
    m_diary->ResetFormatWhenEmpty();
}

const QTextDocument *TDiaryPage::LoadedDiary() const
{
    return m_horse ? m_diary->Editor()->document() : nullptr;
}

// Needs a loaded horse, as it takes addresses of the horse's members; both callers test m_horse
// first. The pointers lead straight into the horse, so assigning through them changes it.
std::array<std::pair<QPlainTextEdit *, QByteArray *>, 3> TDiaryPage::memoStreams() const
{
    return {{
        {meAvtegn, &m_horse->FHorseDescriptionStream},
        {meKondisjon, &m_horse->FHorseConditionStream},
        {meEierOpplysninger, &m_horse->FHorseOwnerInfoStream},
    }};
}

void TDiaryPage::WriteToHorse()
{
    if (!m_horse)
        return;
    QTextEdit *reDiary = m_diary->Editor();
    if (reDiary->document()->isModified()) {
        m_horse->FDiaryStream = WriteRichText(RichTextOfDocument(*reDiary->document()));
        // With the flag lowered, a second call writes nothing until the next edit.
        reDiary->document()->setModified(false);
    }
    for (const auto &[memo, stream] : memoStreams()) {
        if (!memo->document()->isModified())
            continue;
        *stream = DiaryMemoStream(memo->toPlainText());
        memo->document()->setModified(false);
    }
}

// The flag alone does not prove a change: a letter typed and deleted again leaves the document
// modified. The new bytes are therefore compared with the stored ones, and only a difference is
// stored and reported. A second call with no typing in between finds equal bytes and returns
// false.
bool TDiaryPage::TypedTextToHorse()
{
    if (!m_horse)
        return false;
    bool changed = false;
    const QTextDocument &diary = *m_diary->Editor()->document();
    if (diary.isModified()) {
        QByteArray stream = WriteRichText(RichTextOfDocument(diary));
        if (stream != m_horse->FDiaryStream) {
            m_horse->FDiaryStream = std::move(stream);
            changed = true;
        }
    }
    for (const auto &[memo, stream] : memoStreams()) {
        if (!memo->document()->isModified())
            continue;
        QByteArray typed = DiaryMemoStream(memo->toPlainText());
        if (typed != *stream) {
            *stream = std::move(typed);
            changed = true;
        }
    }
    return changed;
}

// Drops the editors' texts without storing them, so WriteToHorse has to run earlier if they are to
// be kept. Once m_horse is null, both writing methods do nothing, and the emptied editors cannot
// overwrite a horse's streams.
void TDiaryPage::Clear()
{
    m_horse = nullptr;
    m_diary->Editor()->clear();
    for (QPlainTextEdit *memo : {meAvtegn, meKondisjon, meEierOpplysninger})
        memo->clear();
}

void TDiaryPage::Oversett()
{
    btnAddDate->setText(TranslateKey("DateTxt"));
    btnAddRation->setText(TranslateKey("RationTxt"));
    btnAddHorseInfo->setText(TranslateKey("HorseInfoTxt"));
    btnClearDiary->setText(TranslateKey("ClearTxt"));
    m_diary->Oversett();
    gbHorseInformation->setTitle(TranslateKey("HorseInfoTxt"));
    const std::pair<QPlainTextEdit *, const char *> memos[] = {
        {meAvtegn, "DescriptionTxt"}, {meKondisjon, "ConditionTxt"}, {meEierOpplysninger, "OwnerInfoTxt"}};
    // A memo whose label is not found is skipped.
    for (const auto &[memo, key] : memos)
        if (auto *label = gbHorseInformation->findChild<QLabel *>(QStringLiteral("lbl") + memo->objectName()))
            label->setText(TranslateKey(key));
}

void TDiaryPage::btnAddDateClick()
{
    m_diary->InsertAtTop({TranslateKey("NotesTxt") + u' ' + LongDateText(Today())});
}

void TDiaryPage::btnAddRationClick()
{
    if (!m_horse)
        return;
    QStringList lines;
    // The lines come from the horse itself, not from the memo editors.
    GetHorseFeedingInfo(*m_horse, lines);
    m_diary->InsertAtTop(lines);
}

void TDiaryPage::btnAddHorseInfoClick()
{
    if (!m_horse)
        return;
    QStringList lines;
    GetHorseDescriptions(*m_horse, lines, false);
    m_diary->InsertAtTop(lines);
}

void TDiaryPage::btnClearDiaryClick()
{
    // Any answer but yes leaves the diary as it is. The three memos are not touched in either
    // case.
    if (YesNoDialog(TranslateKey("WarningTxt"), TranslateKey("AllInformationWillBeDeletedTxt"),
                    TranslateKey("ContinueTxt") + u'?')
        != mrYes)
        return;
    m_diary->Editor()->clear();
    m_diary->ResetFormatWhenEmpty();
    // Set last and by hand, so that the emptied diary counts as an edit. Without the flag
    // WriteToHorse would skip it, and the old diary would still be in the horse.
    m_diary->Editor()->document()->setModified(true);
}

void TDiaryPage::btnPrintDiaryClick()
{
    if (!m_horse)
        return;
    const QString title = TranslateKey("DiaryTxt") + QStringLiteral(": ") + m_horse->HorseName;
    // Prints what the editor holds now, including text not yet written to the horse. Only a
    // printer failure brings up a message; other results pass silently.
    if (PrintHTMLReport(m_diary->Editor()->toHtml(), title) == TReportPrint::PrinterFailed)
        ShowClassicMessage(TranslateKey("PrinterCouldNotBeStartedForTxt").arg(title));
}

void TDiaryPage::showEvent(QShowEvent *event)
{
    THorseWindowPage::showEvent(event);
    // A window that comes back from the task bar keeps the focus where the user left it.
    if (!event->spontaneous())
        m_diary->Editor()->setFocus();
}
