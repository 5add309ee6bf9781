// Every text the tables can put into a secondary window's label shows whole:
// it fits its label, and no control stands over it.
#include <QFontMetrics>
#include <QMouseEvent>
#include <QtTest>
#include <set>

#include "app/bands.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/windows1252.h"
#include "tables/day_texts.h"
#include "tables/explanations.h"
#include "tables/reading_tables.h"
#include "tables/sign_tables.h"
#include "tests/app/main_window_driver.h"
#include "windows/frm_dayinfo.h"
#include "windows/frm_ginfo.h"
#include "windows/frm_latitude_select.h"
#include "windows/frm_mainfo.h"
#include "windows/frm_planet_signs.h"

namespace velmora {

using testing::AppFixture;
using testing::MainWindowDriver;

namespace {

// Where the label draws its text, in its own coordinates.
QRect TextRect(const QLabel& l) {
    return QFontMetrics(l.font()).boundingRect(l.contentsRect(), int(l.alignment()) | Qt::TextWordWrap,
                                               l.text());
}

// Why the label's text does not show whole; empty when it does.
QString Fault(const QLabel& l) {
    const QRect text = TextRect(l);
    if (!l.contentsRect().contains(text))
        return QStringLiteral("needs %1x%2 px in %3x%4: \"%5\"")
            .arg(text.width()).arg(text.height()).arg(l.width()).arg(l.height()).arg(l.text());
    // Controls made later stand over it; a transparent label only with its text.
    const QRect onParent = text.translated(l.pos());
    const QObjectList& siblings = l.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<QLabel*>(&l)) + 1; i < siblings.size(); ++i) {
        auto* w = qobject_cast<QWidget*>(siblings[i]);
        if (!w || !w->isVisibleTo(l.parentWidget())) continue;
        auto* label = qobject_cast<QLabel*>(w);
        const QRect over = label && !label->autoFillBackground() ? TextRect(*label).translated(w->pos())
                                                                : w->geometry();
        if (!over.isEmpty() && over.intersects(onParent))
            return QStringLiteral("covered by %1 at %2,%3: \"%4\"")
                .arg(QString::fromLatin1(w->metaObject()->className()))
                .arg(w->x()).arg(w->y()).arg(l.text());
    }
    return QString();
}

// Puts each text into the label and collects what does not show whole.
QStringList Faults(Label& label, const std::set<std::string>& texts) {
    QStringList faults;
    for (const std::string& t : texts) {
        label.SetCaption(FromAnsi(t));
        if (const QString f = Fault(label); !f.isEmpty()) faults << f;
    }
    return faults;
}

}  // namespace

class TableTextsTest : public QObject {
    Q_OBJECT
    AppFixture app;
    MainWindowDriver ui;

    template <class Table>
    static std::set<std::string> DayTexts(const Table& table, bool capitals, bool meditation) {
        std::set<std::string> out;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= DaysInMonth[static_cast<std::size_t>(m)]; ++d) {
                std::string t = table[static_cast<std::size_t>(d)][static_cast<std::size_t>(m)];
                if (capitals) t = UpperAnsi(t);
                if (meditation && (t.empty() || t.back() != '?')) t += ".";
                out.insert(t);
            }
        return out;
    }

private slots:
    void initTestCase() { ui.Start(app); }

    void theValuePopup() {
        frmMAInfo& popup = MAInfoForm();
        std::set<std::string> titles = {"FIRE", "EARTH", "AIR", "WATER"};
        for (const char* w : {"CARDINAL", "FIXED", "MUTABLE"}) titles.insert(std::string("THE ") + w + " MODALITY");
        for (int s = 1; s <= 12; ++s) titles.insert(UpperAnsi(SignRuler[static_cast<std::size_t>(s)]));
        for (int c = 0; c <= 21; ++c) titles.insert(CardName[static_cast<std::size_t>(c)]);
        for (const char* w : {"FIRE", "EARTH", "AIR", "WATER", "CARDINAL", "FIXED", "MUTABLE"})
            for (int n = 0; n <= 100; ++n) titles.insert(std::string(w) + " (" + std::to_string(n) + "%)");
        std::set<std::string> texts;
        for (int s = 1; s <= 12; ++s) texts.insert(SignRulerText[static_cast<std::size_t>(s)]);
        for (int c = 0; c <= 21; ++c) texts.insert(CardText[static_cast<std::size_t>(c)]);
        for (int e = 1; e <= 4; ++e) {
            texts.insert(ElementValueDefinition(e));
            for (float p : {50.0f, 30.0f, 12.0f, 0.0f}) texts.insert(ElementBandText(e, p));
        }
        for (int m = 1; m <= 3; ++m) {
            texts.insert(kModalityValueDefinitions[m]);
            for (float p : {60.0f, 44.0f, 30.0f}) texts.insert(ModalityBandText(m, p));
        }
        QCOMPARE(Faults(popup.Label1(), titles), QStringList());
        QCOMPARE(Faults(popup.Label4(), texts), QStringList());
        popup.Unload();
    }

    void theDefinitionPopup() {
        const std::set<std::string> texts = {kSunSignDefinition, kAscendantDefinition,
                                             kCautionaryMonthsDefinition, ElementCaptionDefinitions(),
                                             ModalityCaptionDefinitions(true),
                                             ModalityCaptionDefinitions(false)};
        QCOMPARE(Faults(GInfoForm().Label1(), texts), QStringList());
        GInfoForm().Unload();
    }

    void theDayPopupOnEveryDayOfTheYear() {
        frmDayInfo& popup = DayInfoForm();
        QCOMPARE(Faults(popup.Label4(), DayTexts(DayStrengths, true, false)), QStringList());
        QCOMPARE(Faults(popup.Label5(), DayTexts(DayWeaknesses, true, false)), QStringList());
        QCOMPARE(Faults(popup.Label6(), DayTexts(DayMeditation, false, true)), QStringList());
        // The headings keep their design captions.
        for (Label* heading : {&popup.Label1(), &popup.Label2(), &popup.Label3()})
            QCOMPARE(Fault(*heading), QString());
        popup.Unload();
    }

    void everySignInThePlanetSignsWindow() {
        frmPlanetSigns& w = PlanetSignsForm();
        std::set<std::string> signs(SignName.begin() + 1, SignName.end());
        QCOMPARE(signs.size(), std::size_t(12));
        for (int i = 0; i <= 10; ++i) QCOMPARE(Faults(w.Label10(i), signs), QStringList());
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 23, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22})
            QCOMPARE(Fault(w.Label(n)), QString());
        w.Unload();
    }

    void everyLatitudeThePickerShows() {
        frmLatitudeSelect& picker = LatitudeSelectForm();
        picker.Window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(picker.Window()));
        QWidget& map = picker.Picture1();
        QStringList faults, shown;
        // The pointer over every row of the map, as the user moves it, down to
        // its bottom edge.
        for (int y = 0; y <= map.height(); ++y) {
            const QPointF at(map.width() / 2, y);
            QMouseEvent move(QEvent::MouseMove, at, map.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&map, &move);
            const QString text = picker.Label1().Caption();
            if (shown.isEmpty() || shown.back() != text) shown << text;
            if (const QString f = Fault(picker.Label1()); !f.isEmpty()) faults << f;
        }
        QCOMPARE(faults, QStringList());
        QCOMPARE(shown.first(), QStringLiteral("78 °"));
        QCOMPARE(shown.last(), QStringLiteral("-79 °"));
        picker.Unload();
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::TableTextsTest)
#include "table_texts_test.moc"
