# Most of a translation unit's time here goes to parsing Qt's or GoogleTest's headers,
# not to our code: each target with several sources parses them once, into a
# precompiled header. Targets whose compile flags match share one (REUSE_FROM).
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, which shows an include a
# source forgot.

set(QUIZ_QT_PCH_HEADERS
    <QAccessibleWidget> <QApplication> <QColor> <QEvent> <QFont> <QIcon> <QImage> <QKeyEvent> <QLabel>
    <QMenu> <QMouseEvent> <QPainter> <QPixmap> <QPushButton> <QRadioButton> <QScreen> <QScrollArea>
    <QScrollBar> <QString> <QStringList> <QStylePainter> <QTimer> <QWidget>
    <algorithm> <memory> <optional> <string> <vector>)
set(QUIZ_QT_TEST_PCH_HEADERS ${QUIZ_QT_PCH_HEADERS} <QSignalSpy> <QTest>)
set(QUIZ_GTEST_PCH_HEADERS <gtest/gtest.h> <optional> <string> <string_view> <vector>)

# A target on Qt's widgets; with_test adds QtTest's headers.
function(quiz_qt_precompiled_headers target)
    if(ARGN STREQUAL "with_test")
        target_precompile_headers(${target} PRIVATE ${QUIZ_QT_TEST_PCH_HEADERS})
    else()
        target_precompile_headers(${target} PRIVATE ${QUIZ_QT_PCH_HEADERS})
    endif()
endfunction()

# GoogleTest programs: the first one named makes the header, the others reuse it.
function(quiz_gtest_precompiled_headers first)
    target_precompile_headers(${first} PRIVATE ${QUIZ_GTEST_PCH_HEADERS})
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM ${first})
    endforeach()
endfunction()
