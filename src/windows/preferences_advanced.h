#pragma once

#include "windows/preferences_page.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TProxyParams;

// The advanced settings page: the HTTP proxy settings of the run. The password is shown masked,
// in its field, its summary and the question before the settings are dropped.
class TAdvancedSettingsPage : public TPreferencesPage
{
    Q_OBJECT
public:
    explicit TAdvancedSettingsPage(QWidget *parent = nullptr);

    // ShowProxySettings with the user's settings, or the defaults when the user has none.
    void Fill() override;
    void ShowProxySettings(const TProxyParams &params);
    void btnResetDefaultClick();
    void btnSaveUserProxySettingsClick();

private:
    QGroupBox *gbProxySettings = nullptr;
    QLineEdit *edProxyServer = nullptr;
    QLineEdit *edProxyPort = nullptr;
    QLineEdit *edProxyUsername = nullptr;
    QLineEdit *edProxyPassword = nullptr;
    QLabel *lblCurrentProxysetting = nullptr;
    QPushButton *btnResetDefault = nullptr;
    QPushButton *btnSaveUserProxySettings = nullptr;
};
