#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

class QImage;

// The dry-matter control of the amounts page: the ration's dry matter per 100
// kg body weight on a scale from 0 to 4, with its status and advice.
struct TDryMatterReading
{
    double TotalDM = 0.0;       // kg dry matter per day
    double RoughageDM = 0.0;    // kg dry matter per day from roughage-class feeds
    double BodyWeight = 0.0;    // kg
    double MaxDMIntake = 0.0;   // kg per day
    double MinRoughageDM = 0.0; // kg per day

    // Per 100 kg body weight; none without a body weight.
    std::optional<double> IntakePer100() const;
    std::optional<double> MaximumPer100() const;
};

enum class TDryMatterStatus {
    NoBodyWeight,
    TooSmallRation,           // below 1 kg per 100 kg
    LowWithTooLittleRoughage, // 1 to 1.5, roughage below the minimum
    LowRoughageOK,            // 1 to 1.5, roughage at least the minimum
    TooLittleRoughage,        // 1.5 to the maximum, roughage below the minimum
    Optimal,                  // 1.5 to the maximum, roughage at least the minimum
    TooMuchDryMatter,         // at or above the maximum, roughage alone below it
    TooMuchRoughage,          // at or above the maximum, roughage alone at or above it
};

// The status of a reading. The roughage test compares the roughage-class dry
// matter with the minimum. A ration at or above the maximum is over it,
// whatever the lower bands say.
TDryMatterStatus DryMatterStatusOf(const TDryMatterReading &reading);
QString DryMatterStatusText(TDryMatterStatus status);
QString DryMatterAdviceText(TDryMatterStatus status);
// The label: intake line, "\r" status line, "\r" advice line.
QString DryMatterLabelText(const TDryMatterReading &reading);

// x of a value on the 0..4 scale of a picture that wide, to the nearest pixel.
int DryMatterScaleX(int width, double value);

struct TDryMatterBar
{
    double From = 0.0;
    double To = 0.0;
    QColor Colour;
};
// The ration bar: red below 1, yellow below 1.5, green from 1.5; above the
// maximum a green part up to it and a red part beyond.
std::vector<TDryMatterBar> DryMatterBars(double intakePer100, double maximumPer100);

// Draws the control into the image: bar, reference lines at 1, 1.5, 2 (and 2.5
// when the maximum lies above 2.75) and the maximum mark.
void DrawDryMatterControl(QImage &image, double intakePer100, double maximumPer100);
