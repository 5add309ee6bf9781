#include <QTimer>
#include <functional>

#include "app/bands.h"
#include "app/frm_main.h"
#include "platform/rtf/rich_text_box.h"
#include "platform/widgets/fonts.h"
#include "tables/day_texts.h"
#include "tables/explanations.h"
#include "tables/reading_tables.h"
#include "tables/sign_tables.h"
#include "tables/state.h"
#include "tests/app/main_window_driver.h"
#include "tests/app/window_checks.h"
#include "windows/frm_dayinfo.h"
#include "windows/frm_ginfo.h"
#include "windows/frm_interpret.h"
#include "windows/frm_mainfo.h"

namespace velmora {

using testing::AppFixture;
using testing::CatchPopup;
using testing::MainWindowDriver;
using testing::Shown;

class ExplainTest : public QObject {
    Q_OBJECT
    AppFixture app;
    MainWindowDriver ui;
    frmMain& m = ui.m;

    static QString Q(const std::string& s) { return QString::fromLatin1(s.c_str()); }

private slots:
    void initTestCase() { ui.Start(app); }

    void beforeAReadingOnlyTheCaptionsExplain() {
        ui.Reset();
        const std::function<void()> valueClicks[] = {
            [&] { m.Image1_Click(); },          [&] { m.ElementPicture_Click(1); },
            [&] { m.ElementPicture_Click(4); }, [&] { m.ElementValue_Click(m.Label27); },
            [&] { m.ElementValue_Click(m.Label4); }, [&] { m.ModalityValue_Click(m.Label26); },
            [&] { m.ModalityValue_Click(m.Label29); }, [&] { m.Label39_Click(); },
            [&] { m.Label37_Click(); },         [&] { m.Picture2_Click(); },
            [&] { m.Label3_Click(); },          [&] { m.Label9_Click(); },
            [&] { m.Label31_Click(); },         [&] { m.Label25_Click(); },
            [&] { m.Picture1_Click(); }};
        for (const auto& click : valueClicks) QCOMPARE(CatchPopup(click).kind, QString());
        QVERIFY(!InterpretForm().IsLoaded());
        QVERIFY(app.messages.empty());
    }

    void captionsOpenTheirDefinitions() {
        const QString elements = Q(ElementCaptionDefinitions());
        QVERIFY(elements.startsWith("FIRE indicates forward-looking enthusiasm and energy.\n\nAIR indicates"));
        QVERIFY(elements.contains("\n\n  WATER indicates emotion"));
        const std::pair<Label*, QString> cases[] = {
            {m.Label5, Q(kSunSignDefinition)},
            {m.Label13, Q(kAscendantDefinition)},
            {m.Label22, elements},
            {m.Label28, elements},
            {m.Label40, elements},
            {m.Label24, Q(ModalityCaptionDefinitions(true))},
            {m.Label30, Q(ModalityCaptionDefinitions(false))},
            {m.Label38, Q(ModalityCaptionDefinitions(false))},
            {m.Label8, Q(kCautionaryMonthsDefinition)}};
        for (auto& [label, text] : cases) {
            Shown s = CatchPopup([&] { QTest::mouseClick(label, Qt::LeftButton); });
            QCOMPARE(s.kind, QStringLiteral("definition"));
            QCOMPARE(s.text, text);
            QVERIFY(s.captionEmpty);
        }
        QVERIFY(Q(ModalityCaptionDefinitions(true)).contains("and gives staying power.\nMUTABLE"));
    }

    void valuesExplainAfterAReading() {
        ui.ReadSample();
        struct Case {
            std::function<void()> click;
            QString title, text;
        };
        const Case cases[] = {
            {[&] { QTest::mouseClick(m.Image1, Qt::LeftButton); }, "SATURN", Q(SignRulerText[10])},
            {[&] { QTest::mouseClick(m.Image7, Qt::LeftButton); }, "FIRE", Q(ElementBandText(1, FirePercent))},
            {[&] { QTest::mouseClick(m.Image4, Qt::LeftButton); }, "EARTH", Q(ElementBandText(2, EarthPercent))},
            {[&] { QTest::mouseClick(m.Image6, Qt::LeftButton); }, "AIR", Q(ElementBandText(3, AirPercent))},
            {[&] { QTest::mouseClick(m.Image5, Qt::LeftButton); }, "WATER", Q(ElementBandText(4, WaterPercent))},
            {[&] { QTest::mouseClick(m.Label27, Qt::LeftButton); }, "EARTH",
             "Earth indicates physicality, sensuality, stability and security."},
            {[&] { QTest::mouseClick(m.Label4, Qt::LeftButton); }, "AIR",
             "Air indicates mentality, social values and communication."},
            {[&] { QTest::mouseClick(m.Label26, Qt::LeftButton); }, "THE CARDINAL MODALITY", Q(kModalityValueDefinitions[1])},
            {[&] { QTest::mouseClick(m.Label29, Qt::LeftButton); }, "THE FIXED MODALITY", Q(kModalityValueDefinitions[2])},
            {[&] { QTest::mouseClick(m.Label39, Qt::LeftButton); }, "AIR (39%)", Q(ElementBandText(3, AirPercent))},
            {[&] { QTest::mouseClick(m.Label37, Qt::LeftButton); }, "FIXED (38%)", Q(ModalityBandText(2, FixedPercent))},
            {[&] { QTest::mouseClick(m.Picture2, Qt::LeftButton); }, "The Chariot", Q(CardText[7])},
        };
        for (const Case& c : cases) {
            Shown s = CatchPopup(c.click);
            QCOMPARE(s.kind, QStringLiteral("value"));
            QCOMPARE(s.title, c.title);
            QCOMPARE(s.text, c.text);
            QVERIFY(s.captionEmpty);
        }
        Shown day = CatchPopup([&] { QTest::mouseClick(m.Label3, Qt::LeftButton); });
        QCOMPARE(day.kind, QStringLiteral("day"));
        QCOMPARE(day.strengths, Q(DayStrengths[25][12]).toUpper());
        QCOMPARE(day.weaknesses, Q(DayWeaknesses[25][12]).toUpper());
        QVERIFY(day.meditation.startsWith(Q(DayMeditation[25][12])));
    }

    void bandEdges() {
        const std::pair<float, int> elements[] = {{50, 1}, {49.99f, 2}, {30, 2}, {29.99f, 3}, {12, 3}, {11.99f, 4}, {3, 4}};
        for (auto [p, band] : elements) QCOMPARE(ElementBand(p), band);
        const std::pair<float, int> modalities[] = {{60, 1}, {59.99f, 2}, {44, 2}, {43.99f, 3}, {30, 3}, {29.99f, 0}};
        for (auto [p, band] : modalities) QCOMPARE(ModalityBand(p), band);
        QCOMPARE(ModalityBandText(1, 29.0f), std::string());
    }

    void thePrimaryElementTitleTakesTheWholePercent() {
        ui.ReadSample();
        FirePercent = 41.9f;
        m.Label39->SetCaption(QStringLiteral("FIRE"));
        Shown s = CatchPopup([&] { m.Label39_Click(); });
        QCOMPARE(s.title, QStringLiteral("FIRE (41%)"));
        QCOMPARE(s.text, Q(kElementBandTexts[1][2]));
        // A modality below every band leaves the text at its design caption.
        MutablePercent = 20;
        m.Label37->SetCaption(QStringLiteral("MUTABLE"));
        s = CatchPopup([&] { m.Label37_Click(); });
        QCOMPARE(s.title, QStringLiteral("MUTABLE (20%)"));
        QCOMPARE(s.text, QStringLiteral("-"));
    }

    void meditationsGetAFullStopUnlessTheyAsk() {
        ui.ReadSample();
        int checked = 0;
        for (int mo = 1; mo <= 12; ++mo) {
            for (int d = 1; d <= DaysInMonth[mo]; ++d) {
                const std::string& t = DayMeditation[d][mo];
                const char last = t.back();
                if (last != '?' && last != '!' && last != '\'' && !(mo == 12 && d == 25)) continue;
                BirthDay = std::uint8_t(d);
                BirthMonth = std::uint8_t(mo);
                Shown s = CatchPopup([&] { m.Label3_Click(); });
                QCOMPARE(s.meditation, last == '?' ? Q(t) : Q(t) + ".");
                ++checked;
            }
        }
        QVERIFY(checked > 3);
        // After Clear the title is "~" again and the click does nothing.
        ui.Reset();
        QVERIFY(BirthDay != 0);
        QCOMPARE(CatchPopup([&] { m.Label3_Click(); }).kind, QString());
    }

    void popupsCloseOnEscapeOnly() {
        bool stayedOpen = false, closed = false;
        CatchPopup([&] { QTest::mouseClick(m.Label5, Qt::LeftButton); },
              [&](QWidget* w) {
                  QTest::keyClick(w, Qt::Key_Return);
                  QTest::keyClick(w, Qt::Key_Space);
                  QTest::keyClick(w, Qt::Key_A);
                  stayedOpen = GInfoForm().IsLoaded();
                  QTest::keyClick(w, Qt::Key_Escape);
                  closed = !GInfoForm().IsLoaded();
              });
        QVERIFY(stayedOpen);
        QVERIFY(closed);
        // Loaded afresh from the design captions each time.
        MAInfoForm().Label1().SetCaption("x");
        MAInfoForm().Unload();
        QCOMPARE(MAInfoForm().Label1().Caption(), QStringLiteral("?"));
        QCOMPARE(MAInfoForm().Label4().Caption(), QStringLiteral("-"));
        QCOMPARE(MAInfoForm().Window()->size(), QSize(Twips(6390), Twips(2025)));
        MAInfoForm().Unload();
    }

    void documentsOpenWithTheirCaptionsAndColours() {
        ui.ReadSample();
        frmInterpret& viewer = InterpretForm();
        auto background = [&] { return viewer.RichTextBox1().palette().color(QPalette::Base); };
        const QColor green = BgrColor(0x408000), blue = BgrColor(0xC00000);

        // A sign document as the very first document shows on green.
        QVERIFY(!viewer.IsLoaded());
        QTest::mouseClick(m.Label9, Qt::LeftButton);
        QVERIFY(viewer.IsLoaded());
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral(" - The Sign CAPRICORN -"));
        QVERIFY(viewer.RichTextBox1().Text().size() > 100);
        QCOMPARE(background(), green);
        viewer.Unload();

        // Life path first (dark blue), then the name number into the open viewer.
        QTest::mouseClick(m.Text14, Qt::LeftButton);
        QCOMPARE(viewer.iMode, std::uint8_t(1));
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral("The meaning of the Number 1..."));
        QCOMPARE(background(), blue);
        QTest::mouseClick(m.Text5, Qt::LeftButton);
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral("The meaning of the Number 18..."));
        QCOMPARE(background(), blue);
        viewer.Unload();
        QTest::mouseClick(m.Text5, Qt::LeftButton);
        QCOMPARE(background(), green);
        viewer.Unload();

        // After a life-path document, a sign document in a new viewer is dark blue.
        QTest::mouseClick(m.Text13, Qt::LeftButton);
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral("The meaning of the Number 19..."));
        viewer.Unload();
        QTest::mouseClick(m.Label31, Qt::LeftButton);
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral(" - The Sign AQUARIUS -"));
        QCOMPARE(background(), blue);

        // Sun periods, decan and cusp.
        QTest::mouseClick(m.Label25, Qt::LeftButton);
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral("The meaning of Capricorn I..."));
        std::int16_t cusp = 4;
        std::uint8_t code = 0;
        SunTypeIndex = 4;
        m.ShowSunTypeMeaning(cusp, code);
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral("The meaning of the Aries Taurus cusp..."));
        m.ShowSignMeaning("SAGITTARIUS");
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral(" - The Sign SAGITTARIUS -"));
        QVERIFY(app.messages.empty());

        // A missing document leaves the viewer open with its caption unchanged.
        std::int16_t missing = 99;
        std::uint8_t zero = 0;
        m.ShowNumberMeaning(missing, zero);
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(app.messages[0].text, QStringLiteral("An error occurred whilst opening a file"));
        QCOMPARE(app.messages[0].icon, MsgIcon::Critical);
        QVERIFY(viewer.IsLoaded());
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral(" - The Sign SAGITTARIUS -"));

        // Esc closes the viewer also from inside its box.
        viewer.RichTextBox1().setFocus();
        QTest::keyClick(&viewer.RichTextBox1(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!viewer.IsLoaded());
        // A name missing as written is found without regard to case.
        QTemporaryDir folder;
        QVERIFY(QFile::copy(ProgramFolder + "/LEO.rtf", folder.filePath("leo.RTF")));
        const QString programFolder = ProgramFolder;
        ProgramFolder = folder.path();
        m.ShowSignMeaning("LEO");
        ProgramFolder = programFolder;
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral(" - The Sign LEO -"));
        viewer.Unload();
        QCoreApplication::processEvents();
        // An empty number box opens nothing.
        m.Text7->clear();
        QTest::mouseClick(m.Text7, Qt::LeftButton);
        QVERIFY(!viewer.IsLoaded());
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::ExplainTest)
#include "explain_test.moc"
