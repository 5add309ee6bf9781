// The main window as the user sees and clicks it: clicks at the points where
// the controls show, the pointer there, every text of the tables in its box,
// and the colours as drawn.
#include <QAbstractItemView>
#include <algorithm>
#include <QPainter>

#include "app/frm_main.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/windows1252.h"
#include "platform/widgets/fonts.h"
#include "tables/day_texts.h"
#include "tables/reading_tables.h"
#include "tables/sign_tables.h"
#include "tests/app/main_window_driver.h"
#include "tests/app/window_checks.h"
#include "windows/frm_interpret.h"

namespace velmora {

using namespace testing;

class MainWindowViewTest : public QObject {
    Q_OBJECT
    AppFixture app;
    MainWindowDriver ui;
    frmMain& m = ui.m;

    static QString Q(const std::string& s) { return FromAnsi(s); }
    static QString Upper(const std::string& s) { return FromAnsi(UpperAnsi(s)); }

    // Sets a control's text as the program does and checks it against its box.
    static void CheckText(const char* name, QWidget* w, const QString& text) {
        auto set = [w](const QString& t) {
            if (auto* label = qobject_cast<Label*>(w)) label->SetCaption(t);
            else if (auto* multi = qobject_cast<MultiText*>(w)) multi->SetText(t);
            else qobject_cast<QLineEdit*>(w)->setText(t);
        };
        set(QString());
        const QImage bare = PaintedAlone(w);
        set(text);
        const QByteArray what = QByteArray(name) + " \"" + text.toUtf8() + "\": ";
        const QString problem = FitProblem(w);
        QVERIFY2(problem.isEmpty(), what + problem.toUtf8());
        const Coverage c = CoverageOf(w, bare);
        QVERIFY2(c.inked > 0, what + "draws nothing");
        QVERIFY2(c.hidden == 0, what + QByteArray::number(c.hidden) + " of its pixels are covered");
    }

private slots:
    void initTestCase() { ui.Start(app); }

    void aClickWhereAResultShowsOpensItsExplanation() {
        ui.ReadSample();
        struct Case {
            QWidget* control;
            const char* kind;   // popup kind, or "document"
            QString title;      // of the value popup or the document viewer
        };
        const QString definition;
        const Case cases[] = {
            {m.Image1, "value", "SATURN"},
            {m.Image7, "value", "FIRE"},
            {m.Image4, "value", "EARTH"},
            {m.Image6, "value", "AIR"},
            {m.Image5, "value", "WATER"},
            {m.Label27, "value", "EARTH"},
            {m.Label4, "value", "AIR"},
            {m.Label26, "value", "THE CARDINAL MODALITY"},
            {m.Label29, "value", "THE FIXED MODALITY"},
            {m.Label39, "value", "AIR (39%)"},
            {m.Label37, "value", "FIXED (38%)"},
            {m.Picture2, "value", "The Chariot"},
            {m.Label5, "definition", definition},
            {m.Label13, "definition", definition},
            {m.Label22, "definition", definition},
            {m.Label28, "definition", definition},
            {m.Label40, "definition", definition},
            {m.Label24, "definition", definition},
            {m.Label30, "definition", definition},
            {m.Label38, "definition", definition},
            {m.Label8, "definition", definition},
            {m.Label3, "day", definition},
            {m.Label9, "document", " - The Sign CAPRICORN -"},
            {m.Label31, "document", " - The Sign AQUARIUS -"},
            {m.Label25, "document", "The meaning of Capricorn I..."},
            {m.Picture1, "document", "The meaning of Capricorn I..."},
            {m.Text3, "document", "The meaning of the Number 9..."},
            {m.Text5, "document", "The meaning of the Number 18..."},
            {m.Text6, "document", "The meaning of the Number 7..."},
            {m.Text7, "document", "The meaning of the Number 25..."},
            {m.Text14, "document", "The meaning of the Number 1..."},
            {m.Text13, "document", "The meaning of the Number 19..."},
        };
        QWidget* window = m.Window();
        for (const Case& c : cases) {
            const QPoint at = VisibleCentre(c.control);
            const QByteArray where = c.title.toUtf8() + " " + c.kind + " at " +
                                     QByteArray::number(at.x()) + "," + QByteArray::number(at.y());
            QWidget* found = window->childAt(at);
            QVERIFY2(found == c.control, where + ": another widget lies there");
            // Every point of the box takes the click, not only its centre.
            QVERIFY2(PointsTakenByOthers(c.control) == 0, where + ": part of the box belongs to another widget");
            QVERIFY2(IsHandCursor(found->cursor()), where + ": no hand pointer");

            const Shown s = CatchPopup([&] { ClickWindowAt(window, at); });
            if (QByteArray(c.kind) == "document") {
                QVERIFY2(s.kind.isEmpty(), where);
                QVERIFY2(InterpretForm().IsLoaded(), where + ": no document opened");
                QCOMPARE(InterpretForm().Window()->windowTitle(), c.title);
                InterpretForm().Unload();
                QCoreApplication::processEvents();
                window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(window));
            } else {
                QCOMPARE(s.kind, QString::fromLatin1(c.kind));
                if (s.kind == "value") QCOMPARE(s.title, c.title);
            }
        }
        QVERIFY(app.messages.empty());
    }

    void theAscendantsModalityTakesClicksOnItsWholeValue() {
        // The empty label beside it used to lie over all but its lowest row.
        ui.ReadSample();
        QCOMPARE(m.Label29->Caption(), QStringLiteral("FIXED"));
        const QRect box = VisibleBox(m.Label29);
        for (int y = box.top(); y <= box.bottom(); y += 4) {
            const Shown s = CatchPopup([&] { ClickWindowAt(m.Window(), QPoint(box.left() + 20, y)); });
            QCOMPARE(s.title, QStringLiteral("THE FIXED MODALITY"));
        }
    }

    void everyTextOfTheTablesFitsAndShows() {
        ui.ReadSample();
        QStringList periods, signs, rulers, herbs, gems, colours, numberHerbs, foods, months,
            titles, latitudes, zoneHours, numbers, compounds;
        for (int i = 1; i <= 48; ++i) periods << Q(SunTypeName[i]);
        for (int s = 1; s <= 12; ++s) {
            signs << Upper(SignName[s]);
            rulers << Upper(SignRuler[s]);
            herbs << Q(SignHerbs[s]);
            gems << Q(SignGems[s]);
            colours << Q(SignColours[s]);
        }
        for (int n = 1; n <= 9; ++n) {
            numberHerbs << Q(NumberHerbs[n]);
            foods << Q(NumberFoods[n]);
            months << Q(NumberMonths[n]);
        }
        for (int mo = 1; mo <= 12; ++mo)
            for (int d = 1; d <= DaysInMonth[mo]; ++d)
                titles << QStringLiteral("~ ") + Q(DayTitle[d][mo]) + QStringLiteral(" ~");
        latitudes << QStringLiteral("0\u00B0");
        for (int deg = 1; deg <= 90; ++deg)
            latitudes << QString::number(deg) + QStringLiteral("\u00B0N") << QString::number(deg) + QStringLiteral("\u00B0S");
        for (int h = 0; h <= 12; ++h) zoneHours << QString::fromStdString(TwoDigits(h));
        for (int n = 0; n <= 9; ++n) numbers << QString::number(n);
        for (int n = 10; n <= 52; ++n) compounds << QString::number(n);
        const QStringList modalities = {"CARDINAL", "FIXED", "MUTABLE"};
        const QStringList elements = {"FIRE", "EARTH", "AIR", "WATER"};
        const QStringList signsOfZone = {"+", "-"};
        const QStringList adjustments = {"0", "1", "2", "3"};

        struct Case {
            const char* name;
            QWidget* control;
            QStringList texts;
        };
        const Case cases[] = {
            {"Sun period", m.Label25, periods},
            {"Sun sign", m.Label9, signs},
            {"Ascendant sign", m.Label31, signs},
            {"Sun sign modality", m.Label26, modalities},
            {"Ascendant modality", m.Label29, modalities},
            {"primary modality", m.Label37, modalities},
            {"Sun sign element", m.Label27, elements},
            {"Ascendant element", m.Label4, elements},
            {"primary element", m.Label39, elements},
            {"ruler", m.Label10, rulers},
            {"ruler's number", m.Label15, numbers},
            {"herbs of the sign", m.Label16, herbs},
            {"gems", m.Label23, gems},
            {"colours", m.Text8, colours},
            {"herbs of the number", m.Text9, numberHerbs},
            {"foods", m.Text11, foods},
            {"cautionary months", m.Label6, months},
            {"day title", m.Label3, titles},
            {"latitude", m.Label32, latitudes},
            {"zone sign", m.Label45, signsOfZone},
            {"zone hours", m.Label46, zoneHours},
            {"adjustment sign", m.Label44, signsOfZone},
            {"adjustment hours", m.Label42, adjustments},
            {"name root", m.Text3, numbers},
            {"name compound", m.Text5, compounds},
            {"birth root", m.Text6, numbers},
            {"birth compound", m.Text7, compounds},
            {"life path root", m.Text14, numbers},
            {"life path compound", m.Text13, compounds},
        };
        for (const Case& c : cases) {
            QVERIFY(!c.texts.isEmpty());
            for (const QString& text : c.texts) {
                CheckText(c.name, c.control, text);
                if (QTest::currentTestFailed()) return;
            }
        }
        // The fixed captions, as they stand.
        for (Label* caption : {m.Label1, m.Label2, m.Label18, m.Label20, m.Label21, m.Label38, m.Label40,
                               m.Label5, m.Label13, m.Label24, m.Label30, m.Label22, m.Label28, m.Label17,
                               m.Label12, m.Label14, m.Label19, m.Label11, m.Label8, m.Label33, m.Label36,
                               m.Label35, m.Label34})
            CheckText("caption", caption, caption->Caption());
        m.Label45->SetCaption(QStringLiteral("+"));
        m.Label46->SetCaption(QStringLiteral("00"));
        m.Label44->SetCaption(QStringLiteral("+"));
        m.Label42->SetCaption(QStringLiteral("0"));
        ui.Reset();
    }

    void everyPictureOfTheListsFitsAndShows() {
        ui.ReadSample();
        struct Case {
            const char* name;
            Picture* control;
            const ImageList& list;
        };
        const Case cases[] = {
            {"card", m.Picture2, m.ImageList5()},   {"sign", m.Picture1, m.ImageList2()},
            {"small sign", m.Image3, m.ImageList4()}, {"ruler", m.Image1, m.ImageList1()},
            {"small ruler", m.Image2, m.ImageList3()},
        };
        // The ruler's name is written across the foot of its picture; its own
        // check is that nothing covers the name. Here the picture alone counts.
        m.Label10->SetCaption(QString());
        for (const Case& c : cases) {
            for (int i = 1; i <= c.list.Count(); ++i) {
                const QByteArray what = QByteArray(c.name) + " " + QByteArray::number(i);
                c.control->SetPicture(c.list.Picture(i));
                QVERIFY2(c.control->width() >= c.control->Pixmap().width() &&
                             c.control->height() >= c.control->Pixmap().height(), what + " is cut off");
                const Coverage cover = CoverageOf(c.control);
                QVERIFY2(cover.inked > 0, what);
                QVERIFY2(cover.hidden == 0, what + ": " + QByteArray::number(cover.hidden) + " pixels covered");
            }
        }
        ui.Reset();
    }

    void colouredControlsAreDrawnFlatInTheirColours() {
        ui.ReadSample();
        // Flat: every pixel of the face is its colour, or on the way from it to
        // a caption colour where the caption's edges are smoothed.
        auto blend = [](QColor px, QColor back, QColor ink) {
            int channels[3][3] = {{px.red(), back.red(), ink.red()},
                                  {px.green(), back.green(), ink.green()},
                                  {px.blue(), back.blue(), ink.blue()}};
            int widest = 0;
            for (int i = 1; i < 3; ++i)
                if (std::abs(channels[i][2] - channels[i][1]) > std::abs(channels[widest][2] - channels[widest][1]))
                    widest = i;
            const int span = channels[widest][2] - channels[widest][1];
            if (span == 0) return px == back;
            const double t = double(channels[widest][0] - channels[widest][1]) / span;
            if (t < -0.02 || t > 1.02) return false;
            for (auto& c : channels)
                if (std::abs(c[0] - (c[1] + t * (c[2] - c[1]))) > 3) return false;
            return true;
        };
        auto checkFlat = [&](const char* name, QWidget* w, QRect face, std::uint32_t bgr,
                             const QList<QColor>& inks) {
            const QImage shot = m.Window()->grab().toImage();
            const QPoint origin = w->mapTo(m.Window(), QPoint());
            const QColor back = BgrColor(bgr);
            int exact = 0, off = 0;
            for (int y = face.top(); y <= face.bottom(); ++y)
                for (int x = face.left(); x <= face.right(); ++x) {
                    const QColor px(shot.pixel(origin + QPoint(x, y)));
                    if (px == back) ++exact;
                    else if (std::none_of(inks.begin(), inks.end(), [&](QColor ink) { return blend(px, back, ink); }))
                        ++off;
                }
            QVERIFY2(exact > face.width() * face.height() / 2, name);
            QVERIFY2(off == 0, QByteArray(name) + ": " + QByteArray::number(off) + " pixels neither its colour nor its caption's");
        };
        auto checkButtons = [&] {
            for (Button* b : {m.Command9, m.Command6, m.Command7, m.Command10, m.Command8, m.Command1, m.Command2}) {
                // A disabled caption is engraved in grey and white.
                const QList<QColor> inks = b->isEnabled() ? QList<QColor>{Qt::black}
                                                          : QList<QColor>{QColor(128, 128, 128), Qt::white};
                checkFlat(b->text().toUtf8(), b, b->rect().adjusted(2, 2, -2, -2), b->BackColor(), inks);
            }
        };
        // Enabled after a reading, and disabled in grey after Clear.
        QCOMPARE(m.Command10->BackColor(), 0xFFC0C0u);
        checkButtons();
        ui.Reset();
        QVERIFY(!m.Command10->isEnabled());
        QCOMPARE(m.Command10->BackColor(), 0xC0C0C0u);
        checkButtons();

        ui.ChooseMonth(9);
        m.Text1->setFocus();
        checkFlat("month", m.Combo1, m.Combo1->FieldRect(), 0xC0FFFF, {BgrColor(0x8000)});

        // The open list: every entry but the chosen one on the same colour.
        m.Combo1->showPopup();
        QAbstractItemView* view = m.Combo1->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QImage list = view->viewport()->grab().toImage();
        const QColor back = BgrColor(0xC0FFFF);
        int rows = 0;
        for (int row = 0; row < m.Combo1->count(); ++row) {
            const QRect r = view->visualRect(view->model()->index(row, 0));
            if (row == m.Combo1->currentIndex() || !view->viewport()->rect().contains(r)) continue;
            ++rows;
            int exact = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor px(list.pixel(x, y));
                    if (px == back) ++exact;
                    else QVERIFY2(blend(px, back, BgrColor(0x8000)), m.Combo1->itemText(row).toUtf8());
                }
            QVERIFY(exact > r.width() * r.height() / 2);
        }
        QVERIFY(rows >= 5);
        QCOMPARE(view->palette().color(QPalette::Text), BgrColor(0x8000));
        m.Combo1->hidePopup();
        ui.Reset();
    }

    void theHelpButtonCaptionIsBold() {
        // Its font is the named one, bold as every named font of the window.
        Button* help = m.Command9;
        const QRect face = help->rect().adjusted(2, 2, -2, -2);
        auto darkPixels = [&](const QImage& img, QPoint origin) {
            int n = 0;
            for (int y = face.top(); y <= face.bottom(); ++y)
                for (int x = face.left(); x <= face.right(); ++x)
                    if (qGray(img.pixel(origin + QPoint(x, y))) < 100) ++n;
            return n;
        };
        auto drawn = [&](bool bold) {
            QImage img(help->size(), QImage::Format_RGB32);
            img.fill(BgrColor(help->BackColor()));
            QPainter p(&img);
            QFont f = help->font();
            f.setBold(bold);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(face, Qt::AlignCenter, help->text());
            return darkPixels(img, QPoint());
        };
        const int shown = darkPixels(m.Window()->grab().toImage(), help->mapTo(m.Window(), QPoint()));
        QVERIFY2(drawn(false) < drawn(true), "bold draws more ink than regular");
        QCOMPARE(shown, drawn(true));
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::MainWindowViewTest)
#include "main_window_view_test.moc"
