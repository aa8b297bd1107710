#pragma once

#include <QDialog>
#include <functional>

class HttpClient;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The server dialog: the user tests an alternative root address of the web service and switches
// the web-horse requests to it, or returns to the default root. The texts are fixed English texts
// (the dialog is meant for use on the maker's advice). The choice is stored by the next shut-down.
class TfrmServers : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmServers(HttpClient &http, QWidget *parent = nullptr);

    // Renews the main window's texts after a change of root.
    std::function<void()> RefreshMainTexts;
    // Ends the program the normal way: the main window closes, and every open window asks its
    // closing question first.
    std::function<void()> CloseProgram;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void btnTestAltenativeAdressClick();
    void btnUseAlternativeClick();
    void btnResetVarnokClick();

    HttpClient &FHttp;
    QPlainTextEdit *memInfo = nullptr;
    QLabel *lblDefault = nullptr;
    QLabel *lblCurrent = nullptr;
    QLineEdit *edRootURL = nullptr;
    QPushButton *btnResetVarnok = nullptr;
    QPushButton *btnUseAlternative = nullptr;
    QPushButton *btnTestAltenativeAdress = nullptr;
    QPushButton *btnClose = nullptr;
};
