// Keeping the data of every open object window and closing it (TTreeCommands).
#include "shell/tree_commands.h"

#include "widgets/window_registry.h"

bool TTreeCommands::miSaveOpenWindowsDataClick()
{
    if (!m_windows.Registry)
        return true;
    const std::vector<TWindowKey> keys = m_windows.Registry->OpenKeys();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        // A window closed by an earlier one's closing is passed over.
        if (ObjectWindow *window = m_windows.Registry->Window(*key)) {
            window->KeepEdits();
            m_windows.Registry->Close(*key);
        }
    }
    return m_windows.Registry->OpenKeys().empty();
}
