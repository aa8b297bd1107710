#pragma once

#include "horses/stable_services.h"

class TVandrelClasses;

// The user's quick lists and breeds as a stable reads them, from the user-data container.
class TShellStableUserData : public StableUserData
{
public:
    explicit TShellStableUserData(TVandrelClasses *classes) : m_classes(classes) {}

    TFeedListCollection *UserFeedListCollection() override;
    const TBreeds *UserBreeds() const override;
    const TBreeds *Breeds() const override;

private:
    TVandrelClasses *m_classes;
};
