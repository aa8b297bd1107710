#include "windows/horse/allocation_page.h"
#include "windows/horse/body_weight_page.h"
#include "windows/horse/feed_selection_page.h"
#include "windows/horse/horse_output_commands.h"
#include "windows/horse/horse_window.h"
#include "windows/horse/meal_sheet_page.h"
#include "windows/horse/nutrient_graphics_page.h"
#include "windows/horse/properties_page.h"
#include "windows/horse/ration_page.h"
#include "windows/horse/requirements_page.h"
#include "windows/horse/treatments_page.h"

#include <QAbstractButton>
#include <QAction>

void TfrmHorse::connectOutputCommands()
{
    m_output = new THorseOutputCommands(
        *this, {m_requirements, m_ration, m_graphics, m_allocation, m_bodyWeight, m_treatments}, [this] { return HO; });
    QList<QAbstractButton *> buttons = m_requirements->OutputButtons();
    buttons << m_ration->OutputButtons() << m_graphics->OutputButtons() << m_allocation->PieChartCopyButton()
            << m_selection->HelpButtons() << m_properties->HelpButtons() << m_bodyWeight->OutputButtons()
            << m_treatments->OutputButtons() << m_mealSheet->PrintButton();
    for (QAbstractButton *button : buttons)
        m_output->Bind(button);
    connect(m_menuItems[QStringLiteral("miEmailHorse")], &QAction::triggered, m_output,
            [this] { m_output->Run(QStringLiteral("miEmailHorse")); });
    connect(m_menuItems[QStringLiteral("miSaveRationToFile")], &QAction::triggered, m_output,
            [this] { m_output->miSaveRationToFileClick(); });
    connect(m_menuItems[QStringLiteral("miEmailRation")], &QAction::triggered, m_output,
            [this] { m_output->miEmailRationClick(); });
}
