#pragma once

#include "presentation/user_breed_editor.h"
#include "windows/preferences_page.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolButton;
class TBreeds;

// The user breeds page: the user's own breeds, made new, copied from the standard catalogue,
// edited and deleted; every change is written to the user-data folder's "UserBreeds.xml".
class TUserBreedsPage : public TPreferencesPage
{
    Q_OBJECT
public:
    TUserBreedsPage(TBreeds *userBreeds, const TBreeds *standardBreeds, QWidget *parent = nullptr);

    // ShowUserBreedsPage: the lists filled, the editor and the standard list hidden.
    void Fill() override;
    void Oversett() override;

    void btnNewUserBreedClick();
    void btnEditUserBreedClick();
    void btnDeleteUserBreedClick();
    void btnCopyStandardBreedClick();
    // Copies the standard breed of the list's row into the user breeds.
    void lbStandardBreedsDblClick();
    void cbCopyBreedInfoChange();
    void btnSaveSelectedBreedClick();
    void btnCancelSelectedBreedClick();
    // Writes the file, lists the user breeds in a message and closes the window.
    void imgUserBreedsReadyClick();

Q_SIGNALS:
    void CloseRequested();

private:
    void RefreshUserBreedList();
    void UpdateBreedButtons();
    void UpdateBreedEditHeader();
    void ShowBreedInEditor(const std::vector<BreedEditorRow> &rows);
    std::vector<BreedEditorRow> editorRows() const;
    void openEditor();
    bool hasUserBreeds() const;
    // Tells the user of a file that could not be written.
    static void tellFailure(const OperationResult &result);

    std::unique_ptr<TUserBreedEditor> m_editor;
    std::vector<BreedEditorRow> m_rowTemplate;
    QLabel *paUserBreedsHeader = nullptr;
    QLabel *paStandardBreedsHeader = nullptr;
    QLabel *paBreedEditHeader = nullptr;
    QListWidget *lbUserBreeds = nullptr;
    QListWidget *lbStandardBreeds = nullptr;
    QComboBox *cbCopyBreedInfo = nullptr;
    QWidget *paStandardBreeds = nullptr;
    QWidget *paBreedEdit = nullptr;
    QLabel *lblBreedName = nullptr;
    QLabel *lblCopyInformation = nullptr;
    QLineEdit *edUserBreedName = nullptr;
    QTableWidget *vlBreedEdit = nullptr;
    QPushButton *btnNewUserBreed = nullptr;
    QPushButton *btnCopyStandardBreed = nullptr;
    QPushButton *btnDeleteUserBreed = nullptr;
    QPushButton *btnEditUserBreed = nullptr;
    QPushButton *btnSaveSelectedBreed = nullptr;
    QPushButton *btnCancelSelectedBreed = nullptr;
    QPushButton *btnUserBreedsHelp = nullptr;
    QToolButton *imgUserBreedsReady = nullptr;
    QToolButton *imgStandardBreedsReady = nullptr;
};
