#pragma once

#include "presentation/requirement_test_run.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class THorse;

// The chart of a requirement test: one line with circles per curve, manual axes, the legend at the
// top listing each system once.
class TRequirementTestChart : public QWidget
{
    Q_OBJECT

public:
    explicit TRequirementTestChart(QWidget *parent = nullptr);
    void setResult(const TRequirementTestResult &result);
    const TRequirementTestResult &result() const { return shown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TRequirementTestResult shown;
};

// The requirement test page and its chart page: the test variable, the nutrient, Calculate (the
// table, two lines about the test and the chart) and the energy listing of the horse under every
// system. The test computes on a copy of the horse: the horse and the window are left as they were.
// The horse window does not show these pages.
class TRequirementTestPages : public QWidget
{
    Q_OBJECT

public:
    TRequirementTestPages(QWidget *parent, const THorse &horse, const QStringList &nutrientNames);

    TRequirementTestChart *chart() const { return ReqChart; }

    void btnCalculateClick();
    void btnDebug5RequirementsClick();

private:
    void showResult(const TRequirementTestResult &result);

    const THorse &horse;
    QWidget *tsRequirementTests = nullptr;
    QButtonGroup *rgParameter = nullptr;
    QComboBox *cbNutrientName = nullptr;
    QLabel *lblReportedNutrient = nullptr;
    QPlainTextEdit *meParameterInfo = nullptr;
    QTreeWidget *lvReport = nullptr;
    TRequirementTestChart *ReqChart = nullptr;
};

// The optimisation page: two empty tables and a Simplex button that does nothing yet. The horse
// window does not show it.
class TOptimizePage : public QWidget
{
    Q_OBJECT

public:
    explicit TOptimizePage(QWidget *parent = nullptr);
};
