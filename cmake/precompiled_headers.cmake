# Precompiled headers: the standard, Qt and pugixml headers that most sources include are compiled
# once for each layer and reused by every target of that layer. The model libraries get no widget
# header, so a widget include in them still fails to compile.
set(VANDREL_MODEL_PCH_HEADERS
  <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <string> <vector>
  <QByteArray> <QDate> <QDir> <QFile> <QFileInfo> <QImage> <QJsonDocument> <QJsonObject> <QLocale>
  <QMap> <QObject> <QRegularExpression> <QString> <QStringList> <QUrl>
  <pugixml.hpp>)
set(VANDREL_WIDGET_PCH_HEADERS ${VANDREL_MODEL_PCH_HEADERS}
  <QAction> <QApplication> <QComboBox> <QDialog> <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit>
  <QListWidget> <QMdiArea> <QMdiSubWindow> <QMenu> <QPushButton> <QTabWidget> <QTableWidget>
  <QTextBrowser> <QTimer> <QToolButton> <QTreeWidget> <QVBoxLayout> <QWidget>)
set(VANDREL_TEST_PCH_HEADERS ${VANDREL_WIDGET_PCH_HEADERS} <QTest> <gtest/gtest.h>)

# vandrel_precompile_headers(OWNER HEADERS-VARIABLE TARGET...): OWNER compiles the headers, the
# other targets reuse its precompiled file (their compile options match OWNER's).
function(vandrel_precompile_headers owner headers)
  if(NOT VANDREL_PCH)
    return()
  endif()
  target_precompile_headers(${owner} PRIVATE ${${headers}})
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endforeach()
endfunction()
