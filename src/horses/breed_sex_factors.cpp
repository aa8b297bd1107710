#include "horses/breed_sex_factors.h"

double BreedSexEnergyFactor(TBloodType bloodType, TSex sex)
{
    const bool stallion = sex == TSex::seMale;
    switch (bloodType) {
    case TBloodType::btColdBlood:
        return stallion ? 0.1 : 0;
    case TBloodType::btWarmBlood:
        return stallion ? 0.15 : 0.05;
    case TBloodType::btFullBlood:
        return stallion ? 0.2 : 0.1;
    }
    return 0;
}

TMaintLevel_NRC2007 MaintenanceLevelNrc2007(TBloodType bloodType, TSex sex)
{
    if (sex == TSex::seMale)
        return TMaintLevel_NRC2007::mlElevated;
    switch (bloodType) {
    case TBloodType::btColdBlood:
        return TMaintLevel_NRC2007::mlMin;
    case TBloodType::btWarmBlood:
        return TMaintLevel_NRC2007::mlAverage;
    case TBloodType::btFullBlood:
        return TMaintLevel_NRC2007::mlElevated;
    }
    return TMaintLevel_NRC2007::mlAverage;
}
