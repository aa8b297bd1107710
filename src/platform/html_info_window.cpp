#include "platform/html_info_window.h"

#include <QApplication>
#include <QDialog>
#include <QTextBrowser>
#include <QVBoxLayout>

QDialog *ShowHTMLInInfoWindow(const QString &html, const QString &caption, int widthCode, bool showNavigation)
{
    Q_UNUSED(showNavigation);
    auto *window = new QDialog(QApplication::activeWindow());
    window->setObjectName(QStringLiteral("Info_Child"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    auto *browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("WB1"));
    browser->setOpenExternalLinks(true);
    browser->setHtml(html);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    window->resize(600, 500);
    static constexpr double widths[] = {0.25, 0.45, 0.8};
    if (const QWidget *owner = window->parentWidget(); owner && widthCode >= 0 && widthCode <= 2)
        window->resize(qRound(owner->width() * widths[widthCode]), window->height());
    window->show();
    return window;
}
