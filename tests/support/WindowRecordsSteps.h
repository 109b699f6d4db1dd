#pragma once
// The main window's SAVE, LOAD and file picker as a user works them, for
// tests that follow the current group through them: each answers the dialog
// its click opens.

#include "app/MainWindow.h"
#include "platform/widgets/SwitchLedButton.h"
#include "records/ui/GroupBrowser.h"
#include "records/ui/GroupTimeEdit.h"
#include "records/ui/SaveGroupDialog.h"

#include "StoreTestSupport.h"
#include "WhenModal.h"

#include <QComboBox>
#include <QDateTime>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvel::test {

// SAVE, then Save in its dialog, with the time set when one is given.
inline void saveFromWindow(MainWindow& window, const QDateTime& time = {})
{
    whenModal([time](QWidget* w) {
        auto* dlg = qobject_cast<SaveGroupDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        if (time.isValid())
            dlg->timeEdit->setDateTime(time);
        QTest::mouseClick(dlg->saveButton, Qt::LeftButton);
    });
    QTest::mouseClick(window.button(Button::Save), Qt::LeftButton);
}

// LOAD, then the first row of the data management dialog and Load Data.
inline void loadFirstGroup(MainWindow& window)
{
    whenModal([](QWidget* w) {
        auto* dlg = qobject_cast<GroupBrowser*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->groupTable->selectRow(0);
        QTest::mouseClick(dlg->loadButton, Qt::LeftButton);
    });
    QTest::mouseClick(window.button(Button::Load), Qt::LeftButton);
}

// The file picker, then the entry at index (0 is "Select a file") and Return.
inline void pickFile(MainWindow& window, int index)
{
    whenModal([index](QWidget* w) {
        w->findChild<QComboBox*>(QStringLiteral("fileBox"))->setCurrentIndex(index);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    window.onPickFileClicked();
}

// How many groups the database holds; -1 when it cannot be read.
inline int storedGroupCount(const DatabaseConfig& config)
{
    const auto rows = rawSql(config, QStringLiteral("select count(*) from \"group\""));
    return rows && !rows->isEmpty() ? rows->front().front().toInt() : -1;
}

} // namespace quorvel::test
