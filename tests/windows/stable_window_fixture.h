#pragma once

#include "foundation/contacts.h"
#include "foundation/shared_data_seed.h"
#include "horses/filled_stable.h"
#include "horses/stable_fakes.h"
#include "support/widget_driver.h"
#include "widgets/window_registry.h"
#include "windows/stable_window.h"
#include "windows/stable_window_list.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTabWidget>

// A stable window in a document area, over the stable's fakes: the tree, the horse windows and
// the other stable "Other".
class StableWindowTest : public StableTestBase
{
protected:
    StableWindowTest()
    {
        // The pictures of the shared image list, where the installed program has them.
        const QDir icons(QStringLiteral(VANDREL_RESOURCES_DIR "/icons"));
        QDir().mkpath(InstalledResourcesFolder() + QStringLiteral("/icons"));
        for (const QString &icon : icons.entryList(QDir::Files))
            QFile::copy(icons.filePath(icon), InstalledResourcesFolder() + QStringLiteral("/icons/") + icon);
        area.resize(1000, 800);
        area.show();
    }

    TfrmStableInfo *Open(TStable &stable)
    {
        services.attach(stable);
        stable.Services.Windows = &windows;
        stable.ShowfrmStableInfo();
        return windows.StableWindow(stable);
    }

    // The tab of the page is shown.
    static bool PageShown(TfrmStableInfo *window, const char *name)
    {
        auto *pages = WidgetDriver::Find<QTabWidget>(*window, "pcForm");
        return pages->isTabVisible(pages->indexOf(WidgetDriver::Find<QWidget>(*window, name)));
    }

    // Types the name into the name field and presses Enter.
    static void TypeName(TfrmStableInfo *window, const QString &name)
    {
        WidgetDriver::TypeText(WidgetDriver::Find<QLineEdit>(*window, "edStableName"), name);
    }

    TContacts contacts;
    FakeStableServices services;
    std::unique_ptr<TStable> stable = FilledStable();
    // The windows go before the stable they show: a field that has the focus
    // hands in its edit as it goes.
    QMdiArea area;
    TWindowRegistry registry{area};
    StableWindowList windows{
        registry,
        StableWindowEnvironment{[this] {
                                    return QStringList{stable->StableName(), QStringLiteral("Other")};
                                },
                                &contacts}};
};
