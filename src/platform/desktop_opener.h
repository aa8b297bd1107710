#pragma once

#include <QObject>
#include <QUrl>

// Opens web pages, e-mail links and local files with the desktop's opener (xdg-open) while it
// lives: it takes the schemes "http", "https", "mailto" and "file" of QDesktopServices, so that
// every opening of the program passes through it. When no browser, mail program or program for
// the file can be started, the user is told through the prompter what could not be opened and
// where it is (the file's path or the address), instead of the failure reaching only the error
// output.
class TDesktopOpener : public QObject
{
    Q_OBJECT
public:
    explicit TDesktopOpener(QObject *parent = nullptr);
    ~TDesktopOpener() override;

    // The message for a link or file that could not be opened.
    static QString CouldNotOpenText(const QUrl &url);

public Q_SLOTS:
    void open(const QUrl &url);
};
