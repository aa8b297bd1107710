#include "windows/feed_list_export_page.h"

#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_list.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TFeedListExportPage::TFeedListExportPage(TFeedList &list, QWidget *parent) : QWidget(parent), m_list(list)
{
    lblExportHeader = new QLabel(this);
    lblExportHeader->setObjectName(QStringLiteral("lblExportHeader"));
    meExportHelp = new QPlainTextEdit(this);
    meExportHelp->setObjectName(QStringLiteral("meExportHelp"));
    meExportHelp->setReadOnly(true);
    btnExportFeedList = new QPushButton(this);
    btnExportFeedList->setObjectName(QStringLiteral("btnExportFeedList"));
    lblExportFeedListFilename = new QLabel(this);
    lblExportFeedListFilename->setObjectName(QStringLiteral("lblExportFeedListFilename"));
    btnFindExportFile = new QPushButton(this);
    btnFindExportFile->setObjectName(QStringLiteral("btnFindExportFile"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblExportHeader);
    layout->addWidget(meExportHelp, 1);
    layout->addWidget(btnExportFeedList, 0, Qt::AlignLeft);
    layout->addWidget(lblExportFeedListFilename);
    layout->addWidget(btnFindExportFile, 0, Qt::AlignLeft);
    connect(btnExportFeedList, &QPushButton::clicked, this, [this] { exportFeedList(); });
    connect(btnFindExportFile, &QPushButton::clicked, this,
            [] { QDesktopServices::openUrl(QUrl::fromLocalFile(TPreferences::ExportImportFolder())); });
    Oversett();
}

void TFeedListExportPage::exportFeedList()
{
    if (!m_list.SaveAsExportFile())
        return;
    const QFileInfo file(m_list.ExportImportFileName());
    lblExportFeedListFilename->setText(TranslateKey("FileNameTxt") + QLatin1Char('\n') + file.absolutePath()
                                       + QLatin1Char('/') + QLatin1Char('\n') + file.fileName());
}

void TFeedListExportPage::Oversett()
{
    lblExportHeader->setText(TranslateKey("ExportFeedListTxt"));
    btnExportFeedList->setText(TranslateKey("CreateFileTxt"));
    lblExportFeedListFilename->setText(TranslateKey("FileNameTxt"));
    btnFindExportFile->setText(TranslateKey("ShowFileTxt"));
    meExportHelp->setPlainText(TranslateKey("FeedlistExportHelp1Txt") + QStringLiteral("\n\n")
                               + TranslateKey("FeedlistExportHelp2Txt") + QStringLiteral("\n\n")
                               + TranslateKey("FeedlistExportHelp3Txt"));
}
