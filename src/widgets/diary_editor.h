#pragma once

#include <QTextCharFormat>
#include <QWidget>

class QFontComboBox;
class QHBoxLayout;
class QSpinBox;
class QTextEdit;
class QToolButton;

// A diary's rich-text editor with its formatting tool bar (font, size, bold, italic, underline,
// colour and print), as the horse and the stable windows show their diaries. The tool bar follows
// the selection; a format applies to the selected text, or with nothing selected to the text typed
// next. The pages read and write the text; the editor only edits it.
class TDiaryEditor : public QWidget
{
    Q_OBJECT

public:
    // The text control takes the object name given.
    TDiaryEditor(const char *editorName, QWidget *parent = nullptr);

    QTextEdit *Editor() const { return m_editor; }
    // The tool bar and its row, for a page's own buttons after the formatting ones.
    QWidget *ToolBar() const { return m_toolBar; }
    QHBoxLayout *ToolBarRow() const { return m_toolRow; }

    // The tool bar shows the format at the cursor.
    void FollowSelection();
    // An empty diary starts typing in the default format again, and the tool bar shows it.
    void ResetFormatWhenEmpty();
    // Puts the lines, then an empty line, above the diary's first line; the diary is modified.
    void InsertAtTop(const QStringList &lines);
    void Oversett();

Q_SIGNALS:
    void PrintRequested();

private:
    void connectControls();
    void chooseColor();

    bool FUpdating = false;
    QTextCharFormat m_defaultFormat;
    QTextEdit *m_editor;
    QWidget *m_toolBar;
    QHBoxLayout *m_toolRow;
    QFontComboBox *FontName;
    QSpinBox *FontSize;
    QToolButton *BoldButton;
    QToolButton *ItalicButton;
    QToolButton *UnderlineButton;
    QToolButton *btnColor;
    QToolButton *btnPrintDiary;
};
