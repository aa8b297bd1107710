#pragma once

#include "presentation/web_horse_overview.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class HttpClient;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class TContacts;
class StableUserData;
class TStable;
class TWebHorseQuickListArea;
class TWebHorseListModel;

// What the web-horse centre needs from the rest of the program.
struct TWebHorseServices
{
    HttpClient *Http = nullptr;
    // 0 for a user without an account: the window then refuses every command that asks the service.
    int UserID = 0;
    // The names of the stables in the tree.
    std::function<QStringList()> StableNames;
    // Takes a transferred stable into the tree.
    std::function<void(std::unique_ptr<TStable>)> AddStableToTree;
    // The register that the customers of transferred horses join; none leaves it out.
    TContacts *Contacts = nullptr;
    // The user's quick feed lists, which a transport stable may take.
    StableUserData *UserData = nullptr;
};

// The web-horse centre: loads the overview of the user's web horses, narrows and sorts it, gathers
// chosen horses into transport stables and transfers those into the tree, telling the service
// that this user handles each horse.
class TfrmWebHorse : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmWebHorse(TWebHorseServices services, QWidget *parent = nullptr);
    ~TfrmWebHorse() override;

    void Oversett();
    void btnLoadOverviewClick();
    // Rebuilds the list; the sender is the selection box whose choice filters (or none).
    void cbTimeScopeChange(QObject *sender = nullptr);
    void btnResetSelectionsClick();
    void lvWebHorsesColumnClick(int column);
    void btnMakeTransportStableClick();
    void btnStableOKClick();
    void btnStableCancelClick();
    void btnTransferTotvAllClick();
    void btnCancelTransferClick();
    // Sets the horse of the row back to unhandled after asking.
    void ResetHandledBy(int row);
    // Asks the service how many web horses there are and shows it in the top strip (0 and 0 when
    // the answer fails, and without asking for a user without a user ID).
    void ShowWebHorseCounts();

    const TWebHorseInfoCollection *Overview() const { return FOverview.get(); }
    const std::vector<std::unique_ptr<TStable>> &TransportStables() const { return FTransportStables; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The service knows the user: the user ID 0 of a user without an account would read as
    // "unhandled" to it, so the window then asks it nothing.
    bool HasUserID() const;
    // Tells a user without a user ID that the centre is not available to them; true then.
    bool RefusedWithoutUserID();
    void buildControls();
    void ShowSelectionStatus();
    void SetControlVisibility();
    QList<int> SelectedKeys() const;
    // The horse of the service ID, or none (the failure told).
    std::unique_ptr<class THorse> GetWebHorse(const QString &ID);
    // Tells the service who handles the horse; false (and told) when it did not take it.
    bool UpdateWebHorseConsultant(const class THorse &horse, bool unhandled);
    void FillSelectionBoxes();
    // The region column's heading and width, after the overview's regions.
    void ShowRegionHeading();

    TWebHorseServices FServices;
    std::unique_ptr<TWebHorseInfoCollection> FOverview;
    std::unique_ptr<TStable> ActiveStable;
    std::vector<std::unique_ptr<TStable>> FTransportStables;
    int WebStableNo = 0;
    QString RegionSelectionText = QString::fromLatin1(AllWebHorseRegionsText);
    TWebHorseListModel *FRows = nullptr;

    QLabel *imgCounts = nullptr;
    QLabel *lblCounts = nullptr;
    QPlainTextEdit *memoStatus = nullptr;
    QPushButton *btnLoadOverview = nullptr;
    QCheckBox *cbAddRoughage = nullptr;
    QWidget *pnlStable = nullptr;
    QPushButton *btnMakeTransportStable = nullptr;
    QLabel *lblStableName = nullptr;
    QLineEdit *edStableName = nullptr;
    TWebHorseQuickListArea *pnlQuickFeedList = nullptr;
    QPushButton *btnStableOK = nullptr;
    QPushButton *btnStableCancel = nullptr;
    QWidget *pnlTransfer = nullptr;
    QPushButton *btnTransferTotvAll = nullptr;
    QPushButton *btnCancelTransfer = nullptr;
    QWidget *pnlSelection = nullptr;
    QLabel *lblListCount = nullptr;
    QCheckBox *cbShowNewHorseCases = nullptr;
    QPushButton *btnSelectAll = nullptr;
    QPushButton *btnDeselect = nullptr;
    QPushButton *btnResetSelections = nullptr;
    QComboBox *cbRegions = nullptr;
    QComboBox *cbTimeScope = nullptr;
    QLabel *lblCustomers = nullptr;
    QComboBox *cbCustomers = nullptr;
    QLabel *lblConsultants = nullptr;
    QComboBox *cbConsultants = nullptr;
    QTableView *lvWebHorses = nullptr;
};
