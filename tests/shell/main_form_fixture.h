#pragma once

#include "boot_fixture.h"

#include "shell/main_form.h"
#include "support/widget_driver.h"

#include <QTabWidget>

// The main window's tests after a boot off line.
class MainFormTest : public BootFixture
{
protected:
    MainFormTest()
    {
        goOffline();
        EXPECT_EQ(runBoot(), BootStatus::Completed);
    }

    // The boot found a newer version of the program on the resource host.
    void knowNewerVersion()
    {
        shell.State.NewVersionAvailable = true;
        shell.State.NewVersionText = QStringLiteral("3.40");
    }

    // Opens a page of the start panel, as a click on its tab does; its content is made then.
    static void openStartPage(Tmainform &form, const char *page)
    {
        form.ensurePolished();
        auto *pages = WidgetDriver::Find<QTabWidget>(form, "pcStart");
        pages->setCurrentWidget(WidgetDriver::Find<QWidget>(form, page));
        ASSERT_EQ(pages->currentWidget()->objectName(), QString::fromLatin1(page));
    }
};
