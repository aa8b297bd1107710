#include "platform/dialog_prompter.h"

#include "platform/input_date_dialog.h"
#include "platform/memo_dialog.h"
#include "platform/pick_from_string_list_dialog.h"
#include "platform/radio_choice_dialog.h"
#include "platform/shown_text.h"
#include "platform/string_edit_dialog.h"
#include "platform/strings_listbox_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace {

// Messages carry names the user typed or a file supplied: they are shown as plain text, never
// interpreted as markup.
void SetBoxTexts(QMessageBox &box, const QString &text, const QString &informativeText)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(ShownText(text));
    if (!informativeText.isEmpty())
        box.setInformativeText(ShownText(informativeText));
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

// Room beside the caption in a window manager's title bar: the window's icon, its buttons and
// their spacing.
constexpr int PrompterTitleBarRoom = 130;

// The button that Escape and the window's close button press: the one of the question's closing
// answer, else Cancel, else No. A question without any of them stays open until a button is chosen.
QAbstractButton *EscapeButton(const std::vector<std::pair<QAbstractButton *, int>> &buttons, int closedResult)
{
    for (const int answer : {closedResult, mrCancel, mrNo}) {
        for (const auto &[button, result] : buttons) {
            if (result == answer)
                return button;
        }
    }
    return nullptr;
}

// A box sizes itself to its text and leaves its caption little room: with a short text a window
// manager shows the caption cut ("Va...el"). The box is made at least as wide as its caption in
// bold, with the title bar's buttons beside it, and never wider than half the screen.
void KeepCaptionInFull(QMessageBox &box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    int wanted = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + PrompterTitleBarRoom;
    if (const QScreen *screen = box.screen())
        wanted = std::min(wanted, screen->availableGeometry().width() / 2);
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    // The content's width is what the box takes for its own; margins and spacing come on top.
    const QMargins margins = grid->contentsMargins();
    const int contentWidth = wanted - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(contentWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// A shown window without a frame that stands over another window of the program (the start
// screen over the main window).
QWidget *ShownStartScreen()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window && window->parentWidget()
            && window->windowFlags().testFlag(Qt::FramelessWindowHint))
            return window;
    }
    return nullptr;
}

// A box that has no window of the program to belong to (nothing of it is shown yet, as for the
// refusal of a second start) keeps above the other programs' windows: no window that another
// program keeps on top hides it while the program waits for the answer.
void KeepAboveWithoutOwner(QDialog &box)
{
    if (!box.parentWidget())
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
}

} // namespace

DialogPrompter::DialogPrompter(QWidget *parent) : m_parent(parent) {}

QWidget *DialogPrompter::owner() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (m_parent && m_parent->isVisible())
        return m_parent;
    if (QWidget *startScreen = ShownStartScreen())
        return startScreen;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return m_parent;
}

DialogPrompter::~DialogPrompter()
{
    delete m_memo.data();
    delete m_strings.data();
}

void DialogPrompter::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), QString(), QMessageBox::Ok, owner());
    SetBoxTexts(box, text, QString());
    KeepCaptionInFull(box);
    KeepAboveWithoutOwner(box);
    box.exec();
}

int DialogPrompter::ask(const PromptQuestion &question)
{
    if (question.radioChoices)
        return AskWithRadioChoices(question, owner());
    QMessageBox box(owner());
    box.setWindowTitle(question.caption);
    SetBoxTexts(box, question.title, question.text);
    std::vector<std::pair<QAbstractButton *, int>> results;
    for (const PromptButton &button : question.buttons)
        results.emplace_back(box.addButton(button.caption, QMessageBox::AcceptRole), button.result);
    if (question.buttons.empty())
        box.addButton(QMessageBox::Close);
    KeepCaptionInFull(box);
    KeepAboveWithoutOwner(box);
    if (QAbstractButton *escape = EscapeButton(results, question.closedResult))
        box.setEscapeButton(escape);
    box.exec();
    for (const auto &[button, result] : results) {
        if (box.clickedButton() == button)
            return result;
    }
    return question.closedResult;
}

QString DialogPrompter::chooseFolder(const QString &title)
{
    return QFileDialog::getExistingDirectory(owner(), title, QDir::homePath(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QStringList DialogPrompter::chooseFilesToOpen(const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileNames(owner(), title, folder, filter);
}

QString DialogPrompter::chooseFileToOpen(const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(owner(), title, folder, filter);
}

QString DialogPrompter::chooseFileToSave(const QString &title, const QString &suggested, const QString &filter)
{
    return QFileDialog::getSaveFileName(owner(), title, suggested, filter);
}

std::optional<QString> DialogPrompter::editString(const QString &caption, const QString &explanation,
                                                  const QString &defaultText)
{
    TfrmStringEdit dialog(owner());
    dialog.setWindowTitle(caption);
    dialog.SetExplanation(ShownText(explanation));
    dialog.SetDefaultName(defaultText);
    if (dialog.exec() != mrOk)
        return std::nullopt;
    return dialog.DefaultName();
}

int DialogPrompter::pickFromList(const QString &caption, const QStringList &entries)
{
    TfrmPickFromStringList dialog(owner());
    dialog.setWindowTitle(caption);
    dialog.SetEntries(entries);
    if (dialog.exec() != mrOk)
        return -1;
    return dialog.SelectedIndex();
}

std::optional<QString> DialogPrompter::editMemo(const QString &caption, const QString &shownText, QString &draft)
{
    if (!m_memo)
        m_memo = new TfrmMemo(m_parent);
    m_memo->setWindowTitle(caption);
    m_memo->SetShownText(shownText);
    m_memo->SetText(draft);
    const bool accepted = m_memo->exec() == mrOk;
    QString text = m_memo->TakeText();
    if (!accepted) {
        draft = std::move(text);
        return std::nullopt;
    }
    draft.clear();
    return text;
}

std::optional<QDate> DialogPrompter::inputDate(const QString &caption, const QDate &initialDate)
{
    TfrmInputDate dialog(owner());
    dialog.setWindowTitle(caption);
    dialog.SetDate(initialDate);
    if (dialog.exec() != mrOk)
        return std::nullopt;
    return dialog.Date();
}

void DialogPrompter::showStrings(const QString &caption, const QStringList &lines)
{
    if (!m_strings)
        m_strings = new TfrmTestStringsInListbox(m_parent);
    m_strings->setWindowTitle(caption);
    m_strings->ShowString(lines);
}
