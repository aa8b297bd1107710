/*
 * Puts a row of formatting tools above a rich-text box and keeps the two in step both ways. A
 * change in a tool becomes a character format holding just that one attribute, which is merged
 * into the text. A change of the format at the cursor comes back through FollowSelection, which
 * sets the tools. FUpdating is true while the tools are being set and stops that second path from
 * starting the first. The constructor makes the widgets and the default format before it calls the
 * methods that use them.
 */
#include "widgets/diary_editor.h"

#include "foundation/translate_text.h"
#include "platform/named_control.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString DiaryEditorFontName = QStringLiteral("Segoe UI");
constexpr QRgb DiaryEditorDefaultColor = 0xFF0000FF; // blue

// The style is a pointer to a QFont setter, so the caption is drawn in the style the button
// switches: &QFont::setBold gives a bold B.
QToolButton *DiaryEditorToggle(const char *name, const QString &text, QWidget *parent, void (QFont::*style)(bool))
{
    auto *button = NewNamed<QToolButton>(name, parent);
    button->setText(text);
    button->setCheckable(true);
    // font() gives a const reference, so a copy is changed and then set back.
    QFont font = button->font();
    (font.*style)(true);
    button->setFont(font);
    return button;
}

} // namespace

TDiaryEditor::TDiaryEditor(const char *editorName, QWidget *parent) : QWidget(parent)
{
    auto *toolBar = new QWidget(this);
    toolBar->setObjectName(QStringLiteral("StandardToolBar"));
    m_toolBar = toolBar;
    FontName = new QFontComboBox(toolBar);
    FontName->setObjectName(QStringLiteral("FontName"));
    // A font is chosen from the list: a typed name would reach the diary's text as a font that is
    // not there.
    FontName->setEditable(false);
    // As wide as a usual font name, not the longest one installed: the row of tools fits a narrow
    // window, and longer names show in full in the open list.
    FontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FontName->setMinimumContentsLength(16);
    FontSize = new QSpinBox(toolBar);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    // The lower bound of 1 keeps a size of zero from being merged into the text.
    FontSize->setRange(1, 1638);
    FontSize->setValue(10);
    BoldButton = DiaryEditorToggle("BoldButton", QStringLiteral("B"), toolBar, &QFont::setBold);
    ItalicButton = DiaryEditorToggle("ItalicButton", QStringLiteral("I"), toolBar, &QFont::setItalic);
    UnderlineButton = DiaryEditorToggle("UnderlineButton", QStringLiteral("U"), toolBar, &QFont::setUnderline);
    btnColor = new QToolButton(toolBar);
    btnColor->setObjectName(QStringLiteral("btnColor"));
    btnPrintDiary = new QToolButton(toolBar);
    btnPrintDiary->setObjectName(QStringLiteral("btnPrintDiary"));
    m_editor = new QTextEdit(this);
    m_editor->setObjectName(QString::fromLatin1(editorName));
    m_editor->setAcceptRichText(true);

    m_toolRow = new QHBoxLayout(toolBar);
    m_toolRow->setContentsMargins(0, 0, 0, 0);
    m_toolRow->addWidget(FontName);
    m_toolRow->addWidget(FontSize);
    for (QToolButton *button : {BoldButton, ItalicButton, UnderlineButton, btnColor, btnPrintDiary})
        m_toolRow->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    // The stretch of 1 sends the spare height to the text, not to the tool bar.
    layout->addWidget(m_editor, 1);

    // pointSize() is -1 for a font sized in pixels, and the floor covers that too: -1 and 9 both
    // give 10, while 12 stays 12.
    const int size = std::max(10, QApplication::font().pointSize());
    m_defaultFormat.setFontFamilies(QStringList{DiaryEditorFontName});
    m_defaultFormat.setFontPointSize(size);
    m_defaultFormat.setForeground(QColor::fromRgb(DiaryEditorDefaultColor));
    QFont font(DiaryEditorFontName);
    font.setPointSize(size);
    m_editor->document()->setDefaultFont(font);
    m_editor->setCurrentCharFormat(m_defaultFormat);
    // The tools are not connected yet, so this first setting of them reaches no merge.
    FollowSelection();
    connectControls();
    Oversett();
}

void TDiaryEditor::connectControls()
{
    // Each control merges its attribute into the selection, or the text typed next; none while
    // the tool bar is following the selection.
    const auto merge = [this](const QTextCharFormat &format) {
        if (!FUpdating)
            m_editor->mergeCurrentCharFormat(format);
    };
    // A merge that alters the format at the cursor fires this too, so the tools also show the
    // result of their own change.
    connect(m_editor, &QTextEdit::currentCharFormatChanged, this, [this] { FollowSelection(); });
    connect(FontName, &QFontComboBox::currentFontChanged, this, [this, merge](const QFont &font) {
        // Returning here, and not just in merge, also skips setFocus: moving through the text must
        // not shift the focus.
        if (FUpdating)
            return;
        QTextCharFormat format;
        format.setFontFamilies(QStringList{font.family()});
        merge(format);
        m_editor->setFocus();
    });
    connect(FontSize, &QSpinBox::valueChanged, this, [merge](int size) {
        QTextCharFormat format;
        format.setFontPointSize(size);
        merge(format);
    });
    connect(BoldButton, &QToolButton::toggled, this, [merge](bool down) {
        QTextCharFormat format;
        // Switching off gives Normal whatever the weight was, also for DemiBold text, which
        // FollowSelection shows as bold.
        format.setFontWeight(down ? QFont::Bold : QFont::Normal);
        merge(format);
    });
    connect(ItalicButton, &QToolButton::toggled, this, [merge](bool down) {
        QTextCharFormat format;
        format.setFontItalic(down);
        merge(format);
    });
    connect(UnderlineButton, &QToolButton::toggled, this, [merge](bool down) {
        QTextCharFormat format;
        format.setFontUnderline(down);
        merge(format);
    });
    // FollowSelection never touches these two buttons, so their signals need no FUpdating check.
    connect(btnColor, &QToolButton::clicked, this, [this] { chooseColor(); });
    connect(btnPrintDiary, &QToolButton::clicked, this, &TDiaryEditor::PrintRequested);
}

// Setting a tool emits the same signal as a user's change. Without the flag, merely selecting text
// of mixed formats would merge the format at the cursor into all of it.
void TDiaryEditor::FollowSelection()
{
    // Puts back the former value at the end of the scope, so a nested call leaves the flag true
    // for the outer one.
    const QScopedValueRollback<bool> updating(FUpdating, true);
    const QTextCharFormat format = m_editor->currentCharFormat();
    BoldButton->setChecked(format.fontWeight() >= QFont::DemiBold);
    ItalicButton->setChecked(format.fontItalic());
    UnderlineButton->setChecked(format.fontUnderline());
    const QFont font = format.font();
    // A font sized in pixels has no point size (-1); the box then keeps its last value.
    if (font.pointSize() > 0)
        FontSize->setValue(font.pointSize());
    FontName->setCurrentFont(font);
}

void TDiaryEditor::ResetFormatWhenEmpty()
{
    // With text present the format is left alone, since setCurrentCharFormat would rewrite
    // whatever is selected.
    if (m_editor->document()->isEmpty())
        m_editor->setCurrentCharFormat(m_defaultFormat);
    FollowSelection();
}

// Uses a cursor of its own, not the editor's. The lines A and B above a diary that starts with Old
// give A, B, an empty line, Old.
void TDiaryEditor::InsertAtTop(const QStringList &lines)
{
    QTextCursor cursor(m_editor->document());
    cursor.movePosition(QTextCursor::Start);
    // The edit block makes the whole insertion one step for undo.
    cursor.beginEditBlock();
    for (const QString &line : lines) {
        cursor.insertText(line, m_defaultFormat);
        cursor.insertBlock();
    }
    cursor.insertBlock();
    cursor.endEditBlock();
    m_editor->document()->setModified(true);
}

void TDiaryEditor::chooseColor()
{
    // Cancelling the dialog gives an invalid colour, and the text stays as it was.
    const QColor color = QColorDialog::getColor(m_editor->textColor(), this, TranslateKey("ColorTxt"));
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    m_editor->mergeCurrentCharFormat(format);
}

void TDiaryEditor::Oversett()
{
    btnColor->setText(TranslateKey("ColorTxt"));
    btnPrintDiary->setText(TranslateKey("PrintTxt"));
}
