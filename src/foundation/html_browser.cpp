#include "foundation/html_browser.h"

void WriteHTMLToBrowser(THTMLBrowser &browser, const QString &html)
{
    if (!browser.HasDocument())
        browser.Navigate(QStringLiteral("about:blank"));
    browser.ClearDocument();
    browser.WriteDocument(html);
    browser.CloseDocument();
}

void PrintBrowser(THTMLBrowser &browser)
{
    browser.PrintDocument();
}
