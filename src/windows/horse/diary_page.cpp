#include "windows/horse/diary_page.h"

#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/stream_text.h"
#include "foundation/translate_text.h"
#include "foundation/vandrel_date.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "horses/rich_text.h"
#include "platform/report_printing.h"
#include "presentation/rich_text_document.h"
#include "widgets/picture_icons.h"
#include "windows/horse/named_widget.h"

#include <QApplication>
#include <QBuffer>
#include <QColorDialog>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString DiaryFontName = QStringLiteral("Segoe UI");
constexpr QRgb DiaryDefaultColor = 0xFF0000FF; // blue

QToolButton *DiaryToggle(const char *name, const QString &text, QWidget *parent)
{
    auto *button = named(new QToolButton(parent), name);
    button->setText(text);
    button->setCheckable(true);
    return button;
}

QString DiaryMemoText(const QByteArray &stream)
{
    QByteArray bytes = stream;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QString();
    return StreamToStrings(buffer).join(u'\n');
}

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
    makeToolBar();
    reDiary = named(new QTextEdit(this), "reDiary");
    reDiary->setAcceptRichText(true);
    gbHorseInformation = named(new QGroupBox(this), "gbHorseInformation");
    meAvtegn = named(new QPlainTextEdit(gbHorseInformation), "meAvtegn");
    meKondisjon = named(new QPlainTextEdit(gbHorseInformation), "meKondisjon");
    meEierOpplysninger = named(new QPlainTextEdit(gbHorseInformation), "meEierOpplysninger");
    layOut();
    prepareEditor();
    connectControls();
    Oversett();
}

void TDiaryPage::makeToolBar()
{
    StandardToolBar = named(new QWidget(this), "StandardToolBar");
    FontName = named(new QFontComboBox(StandardToolBar), "FontName");
    FontSize = named(new QSpinBox(StandardToolBar), "FontSize");
    FontSize->setRange(1, 1638);
    FontSize->setValue(10);
    BoldButton = DiaryToggle("BoldButton", QStringLiteral("B"), StandardToolBar);
    QFont bold = BoldButton->font();
    bold.setBold(true);
    BoldButton->setFont(bold);
    ItalicButton = DiaryToggle("ItalicButton", QStringLiteral("I"), StandardToolBar);
    QFont italic = ItalicButton->font();
    italic.setItalic(true);
    ItalicButton->setFont(italic);
    UnderlineButton = DiaryToggle("UnderlineButton", QStringLiteral("U"), StandardToolBar);
    QFont underline = UnderlineButton->font();
    underline.setUnderline(true);
    UnderlineButton->setFont(underline);
    btnColor = named(new QToolButton(StandardToolBar), "btnColor");
    btnPrintDiary = named(new QToolButton(StandardToolBar), "btnPrintDiary");
    btnAddDate = named(new QPushButton(StandardToolBar), "btnAddDate");
    btnAddRation = named(new QPushButton(StandardToolBar), "btnAddRation");
    btnAddHorseInfo = named(new QPushButton(StandardToolBar), "btnAddHorseInfo");
    btnClearDiary = named(new QPushButton(StandardToolBar), "btnClearDiary");
    imgDiaryReady = MakeReadyImage("imgDiaryReady", StandardToolBar);
}

void TDiaryPage::layOut()
{
    auto *tools = new QHBoxLayout(StandardToolBar);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->addWidget(FontName);
    tools->addWidget(FontSize);
    for (QToolButton *button : {BoldButton, ItalicButton, UnderlineButton, btnColor, btnPrintDiary})
        tools->addWidget(button);
    for (QPushButton *button : {btnAddDate, btnAddRation, btnAddHorseInfo, btnClearDiary})
        tools->addWidget(button);
    tools->addStretch();
    tools->addWidget(imgDiaryReady);

    auto *memos = new QGridLayout(gbHorseInformation);
    int column = 0;
    for (QPlainTextEdit *memo : {meAvtegn, meKondisjon, meEierOpplysninger}) {
        auto *label = named(new QLabel(gbHorseInformation), ("lbl" + memo->objectName().toLatin1()).constData());
        memos->addWidget(label, 0, column);
        memos->addWidget(memo, 1, column++);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(StandardToolBar);
    layout->addWidget(reDiary, 3);
    layout->addWidget(gbHorseInformation, 1);
}

void TDiaryPage::prepareEditor()
{
    const int size = std::max(10, QApplication::font().pointSize());
    m_defaultFormat.setFontFamilies(QStringList{DiaryFontName});
    m_defaultFormat.setFontPointSize(size);
    m_defaultFormat.setForeground(QColor::fromRgb(DiaryDefaultColor));
    QFont font(DiaryFontName);
    font.setPointSize(size);
    reDiary->document()->setDefaultFont(font);
    reDiary->setCurrentCharFormat(m_defaultFormat);
    followSelection();
}

void TDiaryPage::connectControls()
{
    connect(reDiary, &QTextEdit::currentCharFormatChanged, this, [this] { followSelection(); });
    connect(FontName, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        if (FUpdating)
            return;
        QTextCharFormat format;
        format.setFontFamilies(QStringList{font.family()});
        mergeFormat(format);
        reDiary->setFocus();
    });
    connect(FontSize, &QSpinBox::valueChanged, this, [this](int size) {
        if (FUpdating)
            return;
        QTextCharFormat format;
        format.setFontPointSize(size);
        mergeFormat(format);
    });
    connect(BoldButton, &QToolButton::toggled, this, [this](bool down) {
        if (FUpdating)
            return;
        QTextCharFormat format;
        format.setFontWeight(down ? QFont::Bold : QFont::Normal);
        mergeFormat(format);
    });
    connect(ItalicButton, &QToolButton::toggled, this, [this](bool down) {
        if (FUpdating)
            return;
        QTextCharFormat format;
        format.setFontItalic(down);
        mergeFormat(format);
    });
    connect(UnderlineButton, &QToolButton::toggled, this, [this](bool down) {
        if (FUpdating)
            return;
        QTextCharFormat format;
        format.setFontUnderline(down);
        mergeFormat(format);
    });
    connect(btnColor, &QToolButton::clicked, this, [this] { btnColorClick(); });
    connect(btnPrintDiary, &QToolButton::clicked, this, [this] { btnPrintDiaryClick(); });
    connect(btnAddDate, &QPushButton::clicked, this, [this] { btnAddDateClick(); });
    connect(btnAddRation, &QPushButton::clicked, this, [this] { btnAddRationClick(); });
    connect(btnAddHorseInfo, &QPushButton::clicked, this, [this] { btnAddHorseInfoClick(); });
    connect(btnClearDiary, &QPushButton::clicked, this, [this] { btnClearDiaryClick(); });
}

void TDiaryPage::followSelection()
{
    const QScopedValueRollback<bool> updating(FUpdating, true);
    const QTextCharFormat format = reDiary->currentCharFormat();
    BoldButton->setChecked(format.fontWeight() >= QFont::DemiBold);
    ItalicButton->setChecked(format.fontItalic());
    UnderlineButton->setChecked(format.fontUnderline());
    const QFont font = format.font();
    if (font.pointSize() > 0)
        FontSize->setValue(font.pointSize());
    FontName->setCurrentFont(font);
}

// The format goes to the selected text, or with no selection to the text typed next.
void TDiaryPage::mergeFormat(const QTextCharFormat &format)
{
    reDiary->mergeCurrentCharFormat(format);
}

void TDiaryPage::Load(THorse &horse)
{
    if (m_horse == &horse)
        return;
    m_horse = &horse;
    SetRichTextDocument(*reDiary->document(), ReadRichText(horse.FDiaryStream));
    reDiary->moveCursor(QTextCursor::Start);
    if (reDiary->document()->isEmpty())
        reDiary->setCurrentCharFormat(m_defaultFormat);
    reDiary->document()->setModified(false);
    meAvtegn->setPlainText(DiaryMemoText(horse.FHorseDescriptionStream));
    meKondisjon->setPlainText(DiaryMemoText(horse.FHorseConditionStream));
    meEierOpplysninger->setPlainText(DiaryMemoText(horse.FHorseOwnerInfoStream));
    for (QPlainTextEdit *memo : {meAvtegn, meKondisjon, meEierOpplysninger})
        memo->document()->setModified(false);
    followSelection();
}

void TDiaryPage::WriteToHorse()
{
    if (!m_horse)
        return;
    if (reDiary->document()->isModified()) {
        m_horse->FDiaryStream = WriteRichText(RichTextOfDocument(*reDiary->document()));
        reDiary->document()->setModified(false);
    }
    const std::pair<QPlainTextEdit *, QByteArray *> memos[] = {
        {meAvtegn, &m_horse->FHorseDescriptionStream},
        {meKondisjon, &m_horse->FHorseConditionStream},
        {meEierOpplysninger, &m_horse->FHorseOwnerInfoStream},
    };
    for (const auto &[memo, stream] : memos) {
        if (!memo->document()->isModified())
            continue;
        *stream = DiaryMemoStream(memo->toPlainText());
        memo->document()->setModified(false);
    }
}

void TDiaryPage::Clear()
{
    m_horse = nullptr;
    reDiary->clear();
    for (QPlainTextEdit *memo : {meAvtegn, meKondisjon, meEierOpplysninger})
        memo->clear();
}

void TDiaryPage::Oversett()
{
    btnAddDate->setText(TranslateKey("DateTxt"));
    btnAddRation->setText(TranslateKey("RationTxt"));
    btnAddHorseInfo->setText(TranslateKey("HorseInfoTxt"));
    btnClearDiary->setText(TranslateKey("ClearTxt"));
    btnColor->setText(TranslateKey("ColorTxt"));
    btnPrintDiary->setText(TranslateKey("PrintTxt"));
    gbHorseInformation->setTitle(TranslateKey("HorseInfoTxt"));
    const std::pair<QPlainTextEdit *, const char *> memos[] = {
        {meAvtegn, "DescriptionTxt"}, {meKondisjon, "ConditionTxt"}, {meEierOpplysninger, "OwnerInfoTxt"}};
    for (const auto &[memo, key] : memos)
        if (auto *label = gbHorseInformation->findChild<QLabel *>(QStringLiteral("lbl") + memo->objectName()))
            label->setText(TranslateKey(key));
}

void TDiaryPage::insertAtTop(const QStringList &lines)
{
    QTextCursor cursor(reDiary->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.beginEditBlock();
    for (const QString &line : lines) {
        cursor.insertText(line, m_defaultFormat);
        cursor.insertBlock();
    }
    cursor.insertBlock();
    cursor.endEditBlock();
    reDiary->document()->setModified(true);
}

void TDiaryPage::btnAddDateClick()
{
    insertAtTop({TranslateKey("NotesTxt") + u' ' + QLocale().toString(DateTimeToQDate(Today()), QLocale::LongFormat)});
}

void TDiaryPage::btnAddRationClick()
{
    if (!m_horse)
        return;
    QStringList lines;
    GetHorseFeedingInfo(*m_horse, lines);
    insertAtTop(lines);
}

void TDiaryPage::btnAddHorseInfoClick()
{
    if (!m_horse)
        return;
    QStringList lines;
    GetHorseDescriptions(*m_horse, lines, false);
    insertAtTop(lines);
}

void TDiaryPage::btnClearDiaryClick()
{
    if (YesNoDialog(TranslateKey("WarningTxt"), TranslateKey("AllInformationWillBeDeletedTxt"),
                    TranslateKey("ContinueTxt") + u'?')
        != mrYes)
        return;
    reDiary->clear();
    reDiary->setCurrentCharFormat(m_defaultFormat);
    reDiary->document()->setModified(true);
}

void TDiaryPage::btnColorClick()
{
    const QColor color = QColorDialog::getColor(reDiary->textColor(), this, TranslateKey("ColorTxt"));
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    mergeFormat(format);
}

void TDiaryPage::btnPrintDiaryClick()
{
    if (!m_horse)
        return;
    const QString title = TranslateKey("DiaryTxt") + QStringLiteral(": ") + m_horse->HorseName;
    if (!PrintHTMLReport(reDiary->toHtml(), title))
        ShowClassicMessage(title + QStringLiteral(": the printer could not be started"));
}
