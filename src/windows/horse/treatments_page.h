#pragma once

// TTreatmentsPage is spread over treatments_page.cpp (the controls, the tree, the editor and the
// report view) and treatments_page_type.cpp (the tree opened on one treatment type).

#include "presentation/treatment_editor.h"
#include "windows/horse/horse_window_page.h"

#include <QList>
#include <memory>
#include <optional>

class QAbstractButton;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TTreatmentDescriptorsOrganizer;

// The horse's treatments and quarantine: the tree by type or by date, the editor of one treatment,
// the HTML view of one treatment or of the list, and the quarantine date. Tree items carry their
// treatment (a pointer into the horse's list, rebuilt with the tree) or their type.
class TTreatmentsPage : public THorseWindowPage
{
    Q_OBJECT

public:
    explicit TTreatmentsPage(QWidget *parent = nullptr);
    ~TTreatmentsPage() override;

    // Opening the page: the editor closed, the horse's names in the catalogue, the quarantine and
    // the tree in the layout after the last one.
    void Load(THorse &horse) override;
    void Refresh() override;
    void Clear() override;
    void Oversett() override;

    // Saves an open editor (the window stores the horse's controls, or the ready image is
    // clicked). False when the editor stays open because its type or name is missing.
    bool SaveOpenEditor();
    // The last node of the tree that shows the type's name is expanded with all below it and
    // selected, the rest of the tree collapsed; nothing for an empty name or one the tree lacks.
    void ShowTreatmentType(const QString &typeNodeText);

    // The print, save and e-mail buttons of the report view, run by the window's output commands.
    QList<QAbstractButton *> OutputButtons() const;
    // What the report view shows: 0 the treatment list, 1 the treatment being edited.
    int TreatmentShown() const { return wbTreatmentShown; }
    // The report view's browser while the user sees it; null otherwise.
    QTextBrowser *ShownReportBrowser() const;
    // The HTML report of what the view shows. For the treatment being edited the editor's controls
    // are taken into it first; a refusal is told and gives none.
    std::optional<QString> ReportOfShownTreatments();

private:
    void makeControls();
    void layOut();
    void connectControls();

    void buildTree(const TTreatmentTreeNode &root);
    void updateButtons();
    void showQuarantine();
    void openEditor(QTreeWidgetItem *item);
    void fillNames(bool keepCopyName);
    void updateDoneDisplay();
    void setSearchLabel();
    TTreatmentControls controls() const;

    void btnGenerateTreeClick();
    void btnNewTreatmentClick();
    void btnControlsToTreatmentClick();
    void btnCancelTreatmentClick();
    void btnTreatmentDoneClick();
    void btnResetDoneDateClick();
    void btnUsertreatmentNameClick();
    void btnDeleteTreatmentClick();
    void btnDeleteAllTreatmentsClick();
    void btnShowHTMLClick(bool wholeList);
    void btnDeleteWbTreatmentClick();
    void btnEditTreatmentsClick();
    void btnSymbolHelpClick();
    void lblTreatmentURLClick();
    void cbTreatmenttypeChange();
    void cbTreatmentNameChange();

    TTreatmentDescriptorsOrganizer &catalogue();

    THorse *m_horse = nullptr;
    std::unique_ptr<TTreatmentEditor> m_editor;
    std::unique_ptr<TTreatmentDescriptorsOrganizer> m_ownCatalogue; // when the run has none
    bool m_filling = false;
    int wbTreatmentShown = 0;

    QTreeWidget *tvTreatments;
    QToolButton *btnNewTreatment;
    QToolButton *btnDeleteTreatment;
    QToolButton *btnDeleteAllTreatments;
    QToolButton *btnTreatmentReport;
    QToolButton *btnEditTreatments;
    QToolButton *btnGenerateTree;
    QToolButton *btnEditQuarantine;
    QToolButton *btnSymbolHelp;
    QWidget *paQuarantine;
    QLabel *lblQuarantine;
    QLabel *imgQuarantine;
    QDateEdit *dtpOKToStartDate;
    QWidget *paTreatmentControls;
    QLabel *lblTreatmentHeader;
    QWidget *paTreatment;
    QComboBox *cbTreatmenttype;
    QComboBox *cbTreatmentName;
    QPushButton *btnUsertreatmentName;
    QLabel *lblTreatmentURL;
    QLabel *lblPlannedDate;
    QDateEdit *dtpPlannedDate;
    QLabel *lblNotes;
    QPlainTextEdit *meNotes;
    QLabel *lblCost;
    QDoubleSpinBox *nfCost;
    QPushButton *btnTreatmentDone;
    QPushButton *btnResetDoneDate;
    QPushButton *btnControlsToTreatment;
    QPushButton *btnCancelTreatment;
    QPushButton *btnShowHTML;
    QWidget *paWBTreatments;
    QTextBrowser *wbTreatments;
    QPushButton *btnDeleteWbTreatment;
    QPushButton *btnPrint_Treatment;
    QPushButton *btnStore_Treatment;
    QPushButton *btnEmail_Treatment;
    QToolButton *imgTreatmentsReady;
};
