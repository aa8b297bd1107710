#pragma once

#include "horse_window_fixture.h"

#include "windows/horse/category_pages.h"

// The horse window opened on a horse's properties page and its category pages.
class PropertiesPage : public HorseWindowTest
{
protected:
    TfrmHorse &openProperties(THorse &horse)
    {
        TfrmHorse &window = open(horse);
        Click(window, "btnEditHorseProperties");
        EXPECT_TRUE(window.IsActivePage(THorseTab::tsHorseProperties));
        return window;
    }

    static TCategoryPages &categories(TfrmHorse &window) { return *Find<TCategoryPages>(window, "pcCategory"); }

    static void choose(TfrmHorse &window, TAnimalCategory category)
    {
        categories(window).setCurrentIndex(int(category));
        EXPECT_TRUE(WaitUntil([&] { return categories(window).currentWidget()->isVisible(); }));
    }

    // Closes the window of a changed horse, keeping the changes.
    bool closeKeeping(THorse &horse)
    {
        test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrYes);
        return closeWindow(horse);
    }

    static double energy(const THorse &horse) { return horse.GetRequirement(QStringLiteral("Energy")).value_or(-1); }
};
