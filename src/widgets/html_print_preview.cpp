/*
 * Shows a report's HTML in a text browser and prints that same document on request. The
 * constructor fills the browser before measuring it for the window's size; printing then gets a
 * printer and hands it the browser's document, with the window title as the title.
 */
#include "widgets/html_print_preview.h"

#include "foundation/translate_text.h"
#include "platform/report_printing.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// The preview's width: the page's own width with room for the frame and the scroll bar, at least
// 600 pixels and at most the screen's.
int PreviewWidthFor(QTextBrowser &browser)
{
    QTextDocument &document = *browser.document();
    // Lays the document out at a width that suits its content, so that idealWidth below has a
    // layout to report on.
    document.adjustSize();
    const int wanted =
        qRound(document.idealWidth()) + 2 * browser.frameWidth() + browser.verticalScrollBar()->sizeHint().width() + 24;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() : wanted;
    // The lower bound gives way on a narrow screen, because std::clamp needs it no higher than the
    // upper one: a wanted width of 450 becomes 600 on a screen 1920 wide, but 500 on one 500 wide.
    return std::clamp(wanted, std::min(600, available), available);
}
} // namespace

THTMLPrintPreview::THTMLPrintPreview(const QString &html, const QString &caption, QWidget *parent)
    : QDialog(parent), wbPreview(new QTextBrowser(this)), btnPrint(new QPushButton(this)),
      btnClose(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmHTMLPrintPreview"));
    // Closing deletes the dialog, so a pointer kept to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    wbPreview->setObjectName(QStringLiteral("wbPreview"));
    wbPreview->setOpenExternalLinks(true);
    wbPreview->setHtml(html);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setText(TranslateKey("PrintTxt"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setText(TranslateKey("CloseTxt"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(wbPreview, 1);
    layout->addLayout(buttons);
    connect(btnPrint, &QPushButton::clicked, this, &THTMLPrintPreview::Print);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Keeps 40 pixels of the screen free: 600 available gives 560, 1080 gives 700.
    const int height = screen ? std::min(700, screen->availableGeometry().height() - 40) : 700;
    resize(PreviewWidthFor(*wbPreview), height);
}

void THTMLPrintPreview::Print()
{
    const std::unique_ptr<TReportPrinter> printer =
        ChoosePrinter ? ChoosePrinter(windowTitle()) : PrinterFromPrintDialog(this, windowTitle());
    // Without a printer nothing is printed and the preview stays open.
    if (printer)
        PrintDocument(*wbPreview->document(), *printer, windowTitle());
}

THTMLPrintPreview *ShowHTMLPrintPreview(const QString &html, const QString &caption)
{
    auto *preview = new THTMLPrintPreview(html, caption, QApplication::activeWindow());
    preview->show();
    return preview;
}
