#pragma once

#include <QWidget>

#include <array>

class QSlider;
class QToolButton;

// The exercise level of the exercise page: a vertical track bar from 1 to 125 (work factor x 100)
// with its level labels beside it, at the levels they stand for: 0 (the track bar's lowest level),
// light 25, moderate 50, hard 75 and intense 100. A click on a label sets its level.
class TExerciseGauge : public QWidget
{
    Q_OBJECT

public:
    explicit TExerciseGauge(QWidget *parent = nullptr);

    QSlider *Slider() const { return tbExerciseLevel; }
    // Sets the labels' captions from their text keys.
    void Oversett();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeLabels();

    QSlider *tbExerciseLevel;
    std::array<QToolButton *, 5> m_labels{};
};
