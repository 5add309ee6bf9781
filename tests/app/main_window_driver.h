// Drives the main window as a user does: typing, choosing, clicking.
#pragma once

#include <QComboBox>
#include <QtTest>

#include "app/frm_main.h"
#include "app/module1.h"
#include "tests/app/app_fixture.h"

namespace velmora::testing {

class MainWindowDriver {
public:
    frmMain& m = MainForm();

    // Starts the program once for the whole test run.
    void Start(AppFixture& app) {
        AppFixture::UseProgramFolder();
        if (!m.IsLoaded()) QVERIFY(Main("/s"));
        AppFixture::UseProgramFolder();
        m.Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.Window()));
        app.messages.clear();
    }

    void Type(TextBox* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        // Letters beyond ASCII have no key of their own here; they arrive as typed text.
        for (QChar c : text) {
            if (c.unicode() < 0x80) QTest::keyClick(box, c.toLatin1());
            else box->insert(QString(c));
        }
    }

    void ChooseMonth(int position) { m.Combo1->setCurrentIndex(position); }

    void Enter(const QString& name, const QString& day, int month, const QString& year,
               const QString& time = QString()) {
        Type(m.Text1, name);
        Type(m.Text2, day);
        ChooseMonth(month);
        Type(m.Text4, year);
        Type(m.Text12, time);
    }

    void Calculate() { QTest::mouseClick(m.Command1, Qt::LeftButton); }

    // Sets a spinner to the position of a zone or an adjustment, as its arrows would.
    void SetZone(int zone) { m.VScroll2->setValue(13 - zone); }
    void SetAdjustment(int hours) { m.VScroll1->setValue(4 - hours); }

    // A whole reading with an Ascendant: JOHN, 25 December 1980, 06:00 at
    // 51 north (Capricorn, Ascendant Aquarius).
    void ReadSample() {
        Reset();
        Enter(QStringLiteral("JOHN"), QStringLiteral("25"), 12, QStringLiteral("1980"),
              QStringLiteral("06:00"));
        m.Latitude = 51;
        Calculate();
    }

    void Reset() {
        QTest::mouseClick(m.Command2, Qt::LeftButton);
        SetZone(0);
        SetAdjustment(0);
    }
};

}  // namespace velmora::testing
