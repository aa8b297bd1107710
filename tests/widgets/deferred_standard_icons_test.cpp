#include "widgets/deferred_standard_icons.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <memory>

namespace {
QImage deferredIconsTestImage(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

struct DeferredIconCase
{
    QStyle::StandardPixmap icon;
    Qt::LayoutDirection direction;
};

class DeferredStandardIconStyleTest : public ::testing::TestWithParam<DeferredIconCase>
{
};

// The icon read when first drawn is the one the base style gives at once, in either direction.
TEST_P(DeferredStandardIconStyleTest, DrawsTheBaseStylesIcon)
{
    const DeferredIconCase &icon = GetParam();
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(base);
    QStyleOption option;
    option.direction = icon.direction;
    const QImage expected = deferredIconsTestImage(base->standardIcon(icon.icon, &option));
    ASSERT_FALSE(expected.isNull());

    TDeferredStandardIconStyle style;
    style.setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon deferred = style.standardIcon(icon.icon, &option);
    EXPECT_FALSE(deferred.isNull());
    EXPECT_EQ(deferredIconsTestImage(deferred), expected);
    // A copy draws the same, also once the original has been read.
    EXPECT_EQ(deferredIconsTestImage(QIcon(deferred)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Icons, DeferredStandardIconStyleTest,
    ::testing::Values(DeferredIconCase{QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight},
                      DeferredIconCase{QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft},
                      DeferredIconCase{QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight},
                      DeferredIconCase{QStyle::SP_MessageBoxWarning, Qt::LeftToRight}));

// Each standard icon is made once for a layout direction: every later request shares it, so its
// pictures are decoded once for all the windows that show it.
TEST(DeferredStandardIconStyle, SharesEachStandardIconOfADirection)
{
    TDeferredStandardIconStyle style;
    style.setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption leftToRight;
    leftToRight.direction = Qt::LeftToRight;
    QStyleOption rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_DialogApplyButton, QStyle::SP_ArrowBack, QStyle::SP_ToolBarHorizontalExtensionButton}) {
        SCOPED_TRACE(int(icon));
        const QIcon first = style.standardIcon(icon, &leftToRight);
        EXPECT_EQ(style.standardIcon(icon, &leftToRight).cacheKey(), first.cacheKey());
        EXPECT_NE(style.standardIcon(icon, &rightToLeft).cacheKey(), first.cacheKey());
    }
    // Without an option the application's direction is the icon's.
    EXPECT_EQ(style.standardIcon(QStyle::SP_ArrowBack).cacheKey(),
              style.standardIcon(QStyle::SP_ArrowBack, &leftToRight).cacheKey());
    EXPECT_EQ(deferredIconsTestImage(style.standardIcon(QStyle::SP_ArrowBack, &rightToLeft)),
              deferredIconsTestImage(style.standardIcon(QStyle::SP_ArrowForward, &leftToRight)))
        << "a right-to-left back arrow points right";
}

TEST(DeferredStandardIconStyle, DefersOnlyTheBarExtensionArrows)
{
    EXPECT_TRUE(TDeferredStandardIconStyle::IsDeferred(QStyle::SP_ToolBarHorizontalExtensionButton));
    EXPECT_TRUE(TDeferredStandardIconStyle::IsDeferred(QStyle::SP_ToolBarVerticalExtensionButton));
    EXPECT_FALSE(TDeferredStandardIconStyle::IsDeferred(QStyle::SP_MessageBoxWarning));
    EXPECT_FALSE(TDeferredStandardIconStyle::IsDeferred(QStyle::SP_DialogOkButton));
}
} // namespace
