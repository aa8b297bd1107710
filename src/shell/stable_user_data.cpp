/*
 * Hands out the container's own feed lists and breeds as plain pointers, still owned by the
 * container, or null when there is no container.
 */
#include "shell/stable_user_data.h"

#include "shell/vandrel_classes.h"

TFeedListCollection *TShellStableUserData::UserFeedListCollection()
{
    return m_classes ? m_classes->UserFeedListCollection.get() : nullptr;
}

const TBreeds *TShellStableUserData::UserBreeds() const
{
    return m_classes ? m_classes->UserBreeds.get() : nullptr;
}

const TBreeds *TShellStableUserData::Breeds() const
{
    return m_classes ? m_classes->Breeds.get() : nullptr;
}
