/*
 * Builds a vertical slider with a column of clickable captions and keeps the captions level with
 * their values on it. The constructor creates the widgets, then Oversett sets the texts, derives
 * the minimum width from them and has placeLabels position everything. Resizing and showing only
 * repeat the positioning. The level table and m_labels share one index, so entry i of the table
 * gives the name, click value and height of label i.
 */
#include "windows/horse/exercise_gauge.h"

#include "foundation/horse_enumeration_display.h"
#include "platform/named_control.h"

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>

#include <algorithm>

namespace {
struct ExerciseGaugeLevel
{
    const char *name;
    int level;
};
constexpr std::array<ExerciseGaugeLevel, 5> ExerciseGaugeLevels{{{"lbl00", 0},
                                                                 {"lblLightTraining", 25},
                                                                 {"lblModerateTraining", 50},
                                                                 {"lblHardTraining", 75},
                                                                 {"lblIntenseTraining", 100}}};
constexpr int ExerciseGaugeLabelGap = 6;
} // namespace

TExerciseGauge::TExerciseGauge(QWidget *parent) : QWidget(parent)
{
    tbExerciseLevel = Named(new QSlider(Qt::Vertical, this), "tbExerciseLevel");
    tbExerciseLevel->setRange(1, 125);
    tbExerciseLevel->setTickInterval(25);
    tbExerciseLevel->setTickPosition(QSlider::TicksRight);
    for (size_t i = 0; i < ExerciseGaugeLevels.size(); ++i) {
        auto *label = Named(new QToolButton(this), ExerciseGaugeLevels[i].name);
        label->setAutoRaise(true);
        label->setFocusPolicy(Qt::NoFocus);
        const int level = ExerciseGaugeLevels[i].level;
        // The track bar keeps the level within its range: 0 gives its lowest level.
        connect(label, &QToolButton::clicked, this, [this, level] { tbExerciseLevel->setValue(level); });
        m_labels[i] = label;
    }
    Oversett();
    setMinimumHeight(260);
}

void TExerciseGauge::Oversett()
{
    m_labels[0]->setText(QStringLiteral("0"));
    // Same order as the table from its second entry on: classes[0] captions label 1, whose click
    // sets 25.
    const TWorkIntensity classes[] = {TWorkIntensity::wiLigth, TWorkIntensity::wiModerate, TWorkIntensity::wiHard,
                                      TWorkIntensity::wiIntense};
    for (size_t i = 0; i < 4; ++i)
        m_labels[i + 1]->setText(WorkIntensityDisplayName(classes[i]));
    // Measured after the captions are set, since a longer translation widens the labels and with
    // them the minimum width.
    int widest = 0;
    for (QToolButton *label : m_labels)
        widest = std::max(widest, label->sizeHint().width());
    setMinimumWidth(tbExerciseLevel->sizeHint().width() + ExerciseGaugeLabelGap + widest);
    placeLabels();
}

void TExerciseGauge::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeLabels();
}

void TExerciseGauge::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Fonts and style sheets may be applied between construction and showing, which changes the
    // size hints used for placing.
    placeLabels();
}

// Each label's middle stands at the height of its level on the track bar.
void TExerciseGauge::placeLabels()
{
    const int sliderWidth = tbExerciseLevel->sizeHint().width();
    // The slider takes its new height first, because initFrom copies the widget's rectangle and
    // the groove is computed from it.
    tbExerciseLevel->setGeometry(0, 0, sliderWidth, height());
    QStyleOptionSlider option;
    option.initFrom(tbExerciseLevel);
    option.orientation = Qt::Vertical;
    option.minimum = tbExerciseLevel->minimum();
    option.maximum = tbExerciseLevel->maximum();
    option.tickPosition = tbExerciseLevel->tickPosition();
    const QRect groove =
        tbExerciseLevel->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, tbExerciseLevel);
    const QRect handle =
        tbExerciseLevel->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, tbExerciseLevel);
    // The handle stays inside the groove, so its top edge travels the groove's height less its
    // own. At least 1 keeps the span positive in a very low widget.
    const int span = std::max(1, groove.height() - handle.height());
    for (size_t i = 0; i < m_labels.size(); ++i) {
        // Level 0 is outside the slider's range and is placed at 1. With a span of 248, level 1
        // gives offset 248 at the bottom, 25 gives (125 - 25) * 248 / 124 = 200, and 125 would
        // give 0.
        const int level = std::max(ExerciseGaugeLevels[i].level, tbExerciseLevel->minimum());
        // A vertical track bar has its lowest level at the bottom.
        const int offset = QStyle::sliderPositionFromValue(option.minimum, option.maximum, level, span, true);
        const int middle = groove.top() + offset + handle.height() / 2;
        QToolButton *label = m_labels[i];
        const QSize size = label->sizeHint();
        // The clamp keeps end labels inside the widget. Its upper bound is held at 0 or more, as
        // std::clamp needs bounds in order.
        label->setGeometry(sliderWidth + ExerciseGaugeLabelGap,
                           std::clamp(middle - size.height() / 2, 0, std::max(0, height() - size.height())),
                           size.width(), size.height());
    }
}
