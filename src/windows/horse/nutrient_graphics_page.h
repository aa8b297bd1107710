#pragma once

#include "presentation/nutrient_graphics_rows.h"
#include "windows/horse/horse_window_page.h"

#include <QImage>

class QAbstractButton;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;

// The nutrient-graphics page of the horse window (pcNutrientGraph): the nutrient help with its
// guide, the columns picture and the contribution picture.
class TNutrientGraphicsPage : public THorseWindowPage
{
    Q_OBJECT

public:
    explicit TNutrientGraphicsPage(QWidget *parent = nullptr);

    void Load(THorse &horse) override;
    void Refresh() override;
    void Clear() override;

    QTabWidget *PageControl() const { return pcNutrientGraph; }
    // Opens the help tab (nutrient information) or the columns picture.
    void ShowTab(bool nutrientHelp);
    const QImage &ColumnsPicture() const { return m_columns; }
    const QImage &ContributionPicture() const { return m_contribution; }
    // The part of the columns picture its nutrient rows fill, which the copy takes.
    QSize ColumnsCopySize() const;
    // The print, copy and e-mail buttons of both pictures.
    QList<QAbstractButton *> OutputButtons() const { return m_outputButtons; }

private:
    void tabChanged();
    void drawPictures();
    void fillNutrientList();
    void showNutrientInfo(int row);
    void savePicture(bool columns);

    const THorse *m_horse = nullptr;
    QList<TGraphNutrient> m_nutrients;
    QImage m_columns;
    QImage m_contribution;
    QString m_guide;

    QTabWidget *pcNutrientGraph = nullptr;
    QListWidget *vlbNutrients = nullptr;
    QLabel *lblNutrientSufficiency = nullptr;
    QTextBrowser *wbNutrientInfo = nullptr;
    QPushButton *btnOpenGuide = nullptr;
    QLabel *lblGuideMissing = nullptr;
    QLabel *imgReportGraphNutrientColumns = nullptr;
    QLabel *imgReportGraphNutrientContributions = nullptr;
    QList<QAbstractButton *> m_outputButtons;
};
