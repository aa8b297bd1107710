#pragma once

#include <QString>

// A control that shows HTML. The model puts report pages into such controls through this
// interface; the windows implement it over their browser widgets, and tests use a fake.
class THTMLBrowser
{
public:
    virtual ~THTMLBrowser() = default;

    // True once the control holds a document (it has shown a page or an address).
    virtual bool HasDocument() const = 0;
    // Loads the address into the control; it then holds a document.
    virtual void Navigate(const QString &url) = 0;
    // The document's own operations: empty it, add text to it, end the writing (the control
    // shows what was written).
    virtual void ClearDocument() = 0;
    virtual void WriteDocument(const QString &html) = 0;
    virtual void CloseDocument() = 0;
    // Prints the shown document through the control's own print dialog.
    virtual void PrintDocument() = 0;
};

// Shows the HTML text in the control. A control that holds no document yet is first given the
// empty page "about:blank"; then the document is cleared, the text written and the document closed.
void WriteHTMLToBrowser(THTMLBrowser &browser, const QString &html);

// Prints what the control shows; the user chooses the printer in the control's print dialog.
void PrintBrowser(THTMLBrowser &browser);
