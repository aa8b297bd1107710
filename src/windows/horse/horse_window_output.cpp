/*
 * Creates the window's output command object and connects the menu items and page buttons for
 * saving and mailing to it. connectOutputCommands must run after buildMenu has filled m_menuItems
 * and before a page is made, because bindOutputButtons uses m_output without a check.
 */
#include "windows/horse/horse_output_commands.h"
#include "windows/horse/horse_window.h"

#include <QAbstractButton>
#include <QAction>

void TfrmHorse::connectOutputCommands()
{
    // The pages' buttons are bound as each page is made (horse_window_pages.cpp).
    m_output = new THorseOutputCommands(*this, {}, [this] { return HO; });
    // With m_output as the context object, these connections end when it is destroyed.
    connect(m_menuItems[QStringLiteral("miEmailHorse")], &QAction::triggered, m_output,
            [this] { m_output->Run(QStringLiteral("miEmailHorse")); });
    connect(m_menuItems[QStringLiteral("miSaveRationToFile")], &QAction::triggered, m_output,
            [this] { m_output->miSaveRationToFileClick(); });
    connect(m_menuItems[QStringLiteral("miEmailRation")], &QAction::triggered, m_output,
            [this] { m_output->miEmailRationClick(); });
}

void TfrmHorse::bindOutputButtons(const QList<QAbstractButton *> &buttons)
{
    for (QAbstractButton *button : buttons)
        m_output->Bind(button);
}
