// The rich-text box: what our RTF reader shows for small fixtures that each
// make one rule visible, for documents written by a real word processor, for
// the program's own documents, and for damaged or very large input.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>
#include <memory>

#include "platform/print/printing.h"
#include "platform/print/test_seam.h"
#include "platform/rtf/rich_text_box.h"

using velmora::RichTextBox;

namespace {

const QString kFixtures = QStringLiteral(VELMORA_RTF_FIXTURES);
const QString kDocuments = QStringLiteral(VELMORA_DOCUMENTS_DIR);

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString TextOf(const QByteArray& rtf) {
    RichTextBox box;
    box.SetRtf(rtf);
    return box.Text();
}

// The character format of the first character of the first occurrence of probe.
QTextCharFormat FormatAt(const QTextDocument* doc, const QString& probe) {
    const QTextCursor found = doc->find(probe, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull()) return {};
    QTextCursor at(const_cast<QTextDocument*>(doc));
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

QTextBlock BlockOf(const QTextDocument* doc, const QString& probe) {
    return doc->find(probe, 0, QTextDocument::FindCaseSensitively).block();
}

QColor Foreground(const QTextCharFormat& f) {
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
}
QColor Background(const QTextCharFormat& f) {
    return f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color() : QColor();
}
QString Family(const QTextCharFormat& f) { return f.fontFamilies().toStringList().value(0); }
bool IsBold(const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; }

// Records the keys that reach it, as the viewer windows see them.
class KeyWindow : public QWidget {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
};

}  // namespace

class RtfReaderTest : public QObject {
    Q_OBJECT

private slots:
    void plainText_data();
    void plainText();
    void characterFormat_data();
    void characterFormat();
    void strikeAndScript();
    void paragraphAlignment_data();
    void paragraphAlignment();
    void paragraphSpacingAndIndents();
    void lineBreakStaysInParagraph();
    void writerDocuments_data();
    void writerDocuments();
    void sameTextAsTheWritersReader();
    void longParagraphIsOneBlock();
    void emptyParagraphsLookTheSame();
    void writerFormatting();
    void smallEditorFormatting();
    void pictureIsSkipped();
    void shippedDocuments();
    void truncatedDocumentsShowWhatTheyHold();
    void deepNestingAndHugeNumbers();
    void largeDocument();
    void tallDocuments();
    void loadFile();
    void loadFileFailureKeepsContent();
    void setRtfReplacesContent();
    void eachLoadFreesTheDocumentItReplaces();
    void backColor();
    void keysReachTheWindow();
    void print();
};

void RtfReaderTest::plainText_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    auto row = [](const char* name, const QByteArray& rtf, const QString& text) {
        QTest::newRow(name) << rtf << text;
    };
    row("paragraphs", "{\\rtf1 One\\par Two\\par}", "One\r\nTwo");
    row("empty paragraphs kept, last par closes", "{\\rtf1 A\\par\\par B\\par\\par}",
        "A\r\n\r\nB\r\n");
    row("line is a break", "{\\rtf1 One\\line Two}", "One\r\nTwo");
    row("tab", "{\\rtf1 A\\tab B}", "A\tB");
    row("raw line ends are not text", "{\\rtf1 A\r\nB\nC\rD}", "ABCD");
    row("backslash before a line end is par", "{\\rtf1 A\\\nB\\\r\nC{\\*\\x \\\n}D}",
        "A\r\nB\r\nCD");
    row("space after a word is its delimiter", "{\\rtf1 \\b  two}", " two");
    row("other delimiters are text", "{\\rtf1 A\\tab-B\\fs20x}", "A\t-Bx");
    row("hex as Windows-1252", "{\\rtf1 caf\\'e9 \\'80 \\'93q\\'94 \\'FC}",
        QString::fromUtf8("café € “q” ü"));
    row("raw high bytes as Windows-1252", "{\\rtf1 caf\xe9 \x80}", QString::fromUtf8("café €"));
    row("bad hex is dropped", "{\\rtf1 a\\'zzb\\'4}", "azzb");
    row("unicode skips one fallback", "{\\rtf1 \\u8364?x}", QString::fromUtf8("€x"));
    row("fallback given as hex", "{\\rtf1 \\u233\\'e9x}", QString::fromUtf8("éx"));
    row("uc2 skips two", "{\\rtf1\\uc2 \\u8364??x}", QString::fromUtf8("€x"));
    row("uc0 skips none", "{\\rtf1\\uc0 \\u8364 x}", QString::fromUtf8("€x"));
    row("uc is kept by the group", "{\\rtf1 {\\uc0 \\u233}\\u233?}", QString::fromUtf8("éé"));
    row("fallback ends with the group", "{\\rtf1 {\\uc3\\u233 a}b}", QString::fromUtf8("éb"));
    row("negative unicode, surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}",
        QString::fromUtf8("😀"));
    row("lone surrogate replaced", "{\\rtf1 \\u-10179?x}", QString::fromUtf8("\uFFFDx"));
    row("control symbols", "{\\rtf1 a\\~b\\-c\\_d\\{\\}\\\\}",
        QString::fromUtf8("a\u00A0b\u00ADc\u2011d{}\\"));
    row("typographic words",
        "{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
        QString::fromUtf8("—–•‘’“”"));
    row("unknown words and symbols ignored", "{\\rtf1 \\foo12 a\\zz b\\B\\I\\|\\:c}", "abc");
    row("starred destination skipped", "{\\rtf1 A{\\*\\whatever {nested} text}B}", "AB");
    row("known destinations skipped",
        "{\\rtf1{\\info{\\title T}{\\author W}}{\\stylesheet{\\s0 Normal;}}"
        "{\\header H}{\\footer F}{\\pict\\pngblip 89504e47}{\\object{\\objdata 01}{\\result R}}"
        "{\\*\\themedata 5a}{\\*\\datastore 01}{\\*\\generator G;}{\\*\\rsidtbl \\rsid1;}"
        "{\\listtable{\\list{\\leveltext L;}}}{\\footnote N}Text}",
        "Text");
    row("field shows its result",
        "{\\rtf1 See {\\field{\\*\\fldinst HYPERLINK \"http://a.invalid\"}{\\fldrslt the link}}.}",
        "See the link.");
    row("field instruction without star", "{\\rtf1 {\\field{\\fldinst PAGE}{\\fldrslt 7}}}", "7");
    row("bin data skipped even with braces", "{\\rtf1 {\\pict\\bin4 }}{x}A\\bin2 }}B}", "AB");
    row("bin longer than the input", "{\\rtf1 A\\bin99999999 BCD", "A");
    row("hidden text", "{\\rtf1 A{\\v hidden}B\\v C\\v0 D}", "ABD");
    // What follows the close of the outermost group is not the document's.
    row("a brace closing the document early ends it", "{\\rtf1 A}}B}", "A");
    row("text after the document ends", "{\\rtf1\\ansi Body\\par}trailing junk", "Body");
    row("a second document and binary junk after the first",
        QByteArray("{\\rtf1 A}\r\n{\\rtf1 B}") + QByteArray("\0\xff{junk -", 9), "A");
    row("unclosed group ends with the input", "{\\rtf1 {\\b Bold", "Bold");
    row("cut inside a word", "{\\rtf1 A\\pa", "A");
    row("cut after a backslash", "{\\rtf1 A\\", "A");
    row("cut inside hex", "{\\rtf1 A\\'e", "A");
    row("nul bytes ignored", QByteArray("{\\rtf1 A\0B}", 11), "AB");
    row("table cells apart by tabs",
        "{\\rtf1 \\intbl A\\cell B\\cell\\row \\intbl\\cell D\\cell\\row}",
        "A\tB\r\n\tD");
    row("list text shown", "{\\rtf1 {\\listtext\\pard\\plain \\'b7\\tab}Item\\par}",
        QString::fromUtf8("·\tItem"));
    row("nested table rows end their own line",
        "{\\rtf1 \\intbl Fire\\par\\itap2 Aries\\nestcell Mars\\nestcell{\\*\\nesttableprops"
        "\\trowd\\cellx100\\nestrow}{\\nonesttables Aries\\tab Mars\\par}\\cell hot\\cell\\row}",
        "Fire\r\nAries\tMars\r\n\thot");
    row("capital letters make control words",
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\mmathPr\\mmathFont34\\mbrkBin0}\\trowd"
        "\\trftsWidth1\\clwWidth3005\\cellx3000\\pard\\intbl Cell text\\cell\\row \\pard Body "
        "text.\\par}",
        "Cell text\r\nBody text.");
    row("capital word takes its number and delimiter", "{\\rtf1 a\\Zq12 b\\B7c}", "abc");
    row("star before a known destination",
        "{\\rtf1 See {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\*\\fldrslt the link text}} here.\\par}",
        "See the link text here.");
    row("star before anything else skips",
        "{\\rtf1 A{\\*\\unknownword B}{\\*{\\b C}D}{\\* E}{\\*\\~F}{\\*}G}", "AG");
    // \\* marks only the group it opens; in mid group (character styles as
    // some writers put them) it marks nothing.
    row("star in mid group: all the group's text",
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}{\\f0\\i0\\*\\cs7 The quick brown fox}\\par}",
        "The quick brown fox");
    row("star in mid group: the text after it",
        "{\\rtf1\\ansi Before {\\b bold\\*\\cs8 after} end\\par}", "Before boldafter end");
    row("list definition outside the list table",
        "{\\rtf1\\ansi{\\list\\listtemplateid1{\\listlevel{\\leveltext \\'02\\'00.;}"
        "{\\levelnumbers \\'01;}}{\\listname List1;}}Body\\par}",
        "Body");
    // Each font's bytes in its own code page: \fcharset, \cpg, or the document's.
    row("code page of the font's charset",
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 Arial;}"
        "{\\f2\\fcharset238 Arial;}{\\f3\\fcharset162 Arial;}{\\f4\\fcharset161 Arial;}}"
        "\\f1 \\'d0\\'f3\\'f1\\'f1\\'ea\\'e8\\'e9 \\f2\\'e8 \\f3\\'f0\\'dd \\f4\\'e1\\f0  caf\\'e9\\par}",
        QString::fromUtf8("Русский č ğİ α café"));
    row("cpg before charset, raw bytes too",
        "{\\rtf1{\\fonttbl{\\f0\\fcharset0\\cpg1253 Arial;}}\\f0 \\'e1\xe2}",
        QString::fromUtf8("αβ"));
    row("document code page for fonts without a charset",
        "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1 Arial;}"
        "{\\f2\\fcharset1 Arial;}}\\f0 A\\'e9\\f1 B\\'e9\\f2 C\\'e9\\f9 D\\'e9{\\plain E\\'e9}}",
        QString::fromUtf8("AéBйCйDйEй"));
    row("double-byte characters",
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 "
        "\\'82\\'a0\\'83\\'41\\'83A\\'83\\'5c\\'83\\\\\\'b1\\'96\\'7b}",
        QString::fromUtf8("あアアソソｱ本"));
    row("half a double-byte character",
        "{\\rtf1\\ansicpg936{\\fonttbl{\\f0 SimSun;}}\\f0 \\'c4\\'e3x\\'c4\\par y\\'c4{\\b z}}",
        QString::fromUtf8("你x\uFFFD\r\ny\uFFFDz"));
    row("Unicode after a double-byte font",
        "{\\rtf1{\\fonttbl{\\f0\\fcharset134 SimSun;}}\\f0\\uc2 \\u20320\\'c4\\'e3!}",
        QString::fromUtf8("你!"));
    row("unknown code page read as Windows-1252",
        "{\\rtf1\\ansicpg99999 caf\\'e9}", QString::fromUtf8("café"));
    // The Macintosh code pages, double-byte where they are.
    row("Macintosh Japanese",
        "{\\rtf1\\mac\\ansicpg10001{\\fonttbl\\f0\\fnil\\fcharset78 HiraKakuPro-W3;}\\f0 "
        "\\'82\\'a8\\'93\\'c7\\'82\\'dd\\'82\\'ad\\'82\\'be\\'82\\'b3\\'82\\'a2\\par}",
        QString::fromUtf8("お読みください"));
    // Apple's few codes beyond the standard a code page extends (here its
    // copyright sign) are not read, but they do not vanish.
    row("Macintosh document code pages",
        "{\\rtf1\\mac{\\fonttbl{\\f0 Osaka;}{\\f1 Times;}}\\f1 caf\\'8e "
        "{\\ansicpg10001\\f0 \\'82\\'a0\\'fdx}}",
        QString::fromUtf8("café あ\uFFFDx"));
    row("Macintosh charsets",
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset77 Times;}{\\f1\\fcharset81 LiSung;}"
        "{\\f2\\fcharset79 AppleGothic;}{\\f3\\fcharset80 STSong;}{\\f4\\fcharset84 Geeza;}"
        "{\\f5\\fcharset83 Raanana;}{\\f6\\fcharset87 Thonburi;}{\\f7\\fcharset85 Times;}"
        "{\\f8\\fcharset89 Times;}}\\f0 caf\\'8e \\f1\\'a4\\'a4 \\f2\\'c7\\'d1 \\f3\\'d6\\'d0 "
        "\\f4\\'c7 \\f5\\'e0 \\f6\\'a1 \\f7\\'a1 \\f8\\'80\\par}",
        QString::fromUtf8("café 中 한 中 ا א ก Γ А"));
    // A font or document in UTF-8: its bytes are sequences, not characters.
    row("UTF-8 font",
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset128\\cpg65001 Arial Unicode MS;}}\\f0 "
        "\\'e4\\'b8\\'ad\\'e5\\'9c\\'8b\\par}",
        QString::fromUtf8("中國"));
    row("UTF-8 sequences cut, too long, or naming no character",
        "{\\rtf1{\\fonttbl{\\f0\\cpg65001 A;}}\\f0 \\'f0\\'9f\\'98\\'80 \\'e4\\'b8x \\'c0\\'80 "
        "\\'f4\\'90\\'80\\'80 \\'ed\\'a0\\'80 \\'e4\\'b8{\\b y}\\'80}",
        QString::fromUtf8("😀 \uFFFDx \uFFFD\uFFFD \uFFFD \uFFFD \uFFFDy\uFFFD"));
    row("UTF-8 document", "{\\rtf1\\ansi\\ansicpg65001 caf\xc3\xa9 \\'e2\\'82\\'ac}",
        QString::fromUtf8("café €"));
    // The Symbol font's codes, as bytes or in the private-use block, are the
    // characters it draws; another symbol font keeps its own codes.
    row("Symbol font",
        "{\\rtf1{\\fonttbl{\\f0\\fcharset2 Symbol;}{\\f1 Arial;}{\\f2\\fcharset0 Symbol;}"
        "{\\f3\\fcharset2 Wingdings 2;}}\\f0 \\'b7 abg\\'a5\\f1  \\u61623?x\\f2 \\'b7a\\f3  \\'b7\\u61623?"
        "\\f1  {\\listtext\\pard\\plain \\u61623\\'3f\\tab}Item}",
        QString::fromUtf8("• αβγ∞ •x•α \uF0B7\uF0B7 •\tItem"));
    // So are Wingdings' list bullets and pictures; OpenSymbol has no codes of
    // its own, and its writers put it in Windows-1252 whatever its charset.
    row("Wingdings",
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fnil\\fcharset2 Wingdings;}{\\f2 wingdings;}}\\f0 "
        "{\\listtext\\pard\\plain\\f1 \\u-3929\\'a7\\tab}One\\par"
        "{\\listtext\\pard\\plain\\f2 \\'fc\\tab}Two\\par{\\f1 \\u-3844\\'fc\\'d8 \\'b7\\'ff}\\par}",
        QString::fromUtf8("▪\tOne\r\n✔\tTwo\r\n✔➢ 🕐\uF0FF"));
    row("OpenSymbol",
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fnil\\fcharset0 OpenSymbol;}"
        "{\\f2\\fnil\\fcharset128 OpenSymbol;}{\\f3\\fnil\\fcharset2 OpenSymbol;}}\\f0 "
        "{\\listtext\\pard\\plain\\f2 \\'96\\tab}One\\par{\\listtext\\pard\\plain\\f1 \\'96\\tab}Two\\par"
        "{\\listtext\\pard\\plain\\f3 \\'95\\tab}Three\\par}",
        QString::fromUtf8("–\tOne\r\n–\tTwo\r\n•\tThree"));
    // The summary report: one bare group, capitals that are not control words,
    // lines ended by \line and a raw line end.
    row("summary fragment",
        "{{\\b\\fs24 Summary for Ann Lee }\r\n \\line\r\n"
        "{\\B\\I\\fs22 Born on  ~The Patient Builder ~} \\line\r\n}",
        "Summary for Ann Lee  \r\nBorn on  ~The Patient Builder ~ \r\n");
    row("plain text", "Line one\r\nLine two\nLine three\rfour",
        "Line one\r\nLine two\r\nLine three\r\nfour");
    row("plain text in Windows-1252", "caf\xe9 \\b", QString::fromUtf8("café \\b"));
    row("plain text after a UTF-8 mark", "\xEF\xBB\xBF" "caf\xc3\xa9", QString::fromUtf8("café"));
    row("rtf after a UTF-8 mark", "\xEF\xBB\xBF{\\rtf1 A}", "A");
    row("empty", "", "");
    // Longer than a block holds: the box keeps it in several, and neither the
    // text nor a copy shows where.
    const QByteArray words = "a long paragraph of words ";
    row("paragraph of 100,022 characters", "{\\rtf1 " + words.repeated(3847) + "}",
        QString::fromLatin1(words.repeated(3847)));
}

void RtfReaderTest::plainText() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    RichTextBox box;
    box.SetRtf(rtf);
    QCOMPARE(box.Text(), text);

    // What the reader copies, with the keys, is that same text, also in the
    // rich form that another editor pastes.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), text);
    const QMimeData* copied = clipboard->mimeData();
    if (text.isEmpty()) return;  // nothing selected, nothing copied
    QVERIFY(copied && copied->hasHtml());
    QTextDocument pasted;
    pasted.setHtml(copied->html());
    QString rich = pasted.toRawText();
    rich.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    rich.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    QCOMPARE(rich, text);
}

void RtfReaderTest::characterFormat_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<double>("points");  // 0: the box's own size
    QTest::addColumn<QString>("family");
    QTest::addColumn<QColor>("color");       // invalid: the box's text colour
    QTest::addColumn<QColor>("background");  // invalid: none

    const QByteArray fonts =
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}"
        "{\\f2\\fnil{\\*\\panose 02020603050405020304}Liberation Serif{\\*\\falt Times};}"
        "{\\f3\\fnil\\fcharset2 Wingdings;}}";
    const QByteArray colors =
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red239\\green220\\blue129;}";
    const QColor none, red(255, 0, 0), blue(0, 0, 255), gold(239, 220, 129);
    auto row = [&](const char* name, const QByteArray& body, const char* probe, bool b, bool i,
                   bool u, double pt, const char* family, QColor fg, QColor bg) {
        QTest::newRow(name) << "{\\rtf1\\deff0" + fonts + colors + body + "}"
                            << QString::fromUtf8(probe) << b << i << u << pt
                            << QString::fromUtf8(family) << fg << bg;
    };
    row("group ends bold: inside", "{\\b Bold} Normal", "Bold", true, false, false, 0, "Arial",
        none, none);
    row("group ends bold: after", "{\\b Bold} Normal", "Normal", false, false, false, 0, "Arial",
        none, none);
    row("b0 ends bold", "\\b On\\b0 Off", "Off", false, false, false, 0, "Arial", none, none);
    row("italic and underline", "\\i\\ul IU", "IU", false, true, true, 0, "Arial", none, none);
    row("ulnone", "\\i\\ul I\\ulnone X", "X", false, true, false, 0, "Arial", none, none);
    row("ul0", "\\ul U\\ul0 X", "X", false, false, false, 0, "Arial", none, none);
    row("dotted underline", "\\uld X", "X", false, false, true, 0, "Arial", none, none);
    row("capitals are not words", "\\B\\I X", "X", false, false, false, 0, "Arial", none, none);
    row("font size in half points", "\\fs21 X", "X", false, false, false, 10.5, "Arial", none,
        none);
    row("huge font size clamped", "\\fs99999999999999999999 X", "X", false, false, false, 1638,
        "Arial", none, none);
    row("font from the table", "\\f1 X", "X", false, false, false, 0, "Times New Roman", none,
        none);
    row("font name beside nested groups", "\\f2 X", "X", false, false, false, 0,
        "Liberation Serif", none, none);
    // Read as the characters it draws, a symbol font's text is drawn in the
    // surrounding font, which has them.
    row("Wingdings in the surrounding font", "\\f3 \\'fc", "✔", false, false, false, 0, "", none,
        none);
    row("unknown font number takes the default", "\\f9 X", "X", false, false, false, 0, "Arial",
        none, none);
    row("colour from the table", "\\cf1 X", "X", false, false, false, 0, "Arial", red, none);
    row("cf0 is auto", "\\cf1 R\\cf0 X", "X", false, false, false, 0, "Arial", none, none);
    row("colour past the table", "\\cf7 X", "X", false, false, false, 0, "Arial", none, none);
    row("colour restored by the group", "\\cf3{\\cf2 B}X", "X", false, false, false, 0, "Arial",
        gold, none);
    row("highlight", "\\highlight2 X", "X", false, false, false, 0, "Arial", none, blue);
    row("highlight0 is none", "\\highlight2 H\\highlight0 X", "X", false, false, false, 0, "Arial",
        none, none);
    row("cb", "\\cb3 X", "X", false, false, false, 0, "Arial", none, gold);
    row("plain resets", "\\b\\i\\ul\\fs40\\f1\\cf1\\highlight2 A\\plain X", "X", false, false,
        false, 0, "Arial", none, none);
    row("pard keeps character format", "\\b\\fs40 A\\pard X", "X", true, false, false, 20,
        "Arial", none, none);
}

void RtfReaderTest::characterFormat() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, probe);
    RichTextBox box;
    box.SetRtf(rtf);
    QVERIFY2(box.Text().contains(probe), qPrintable(box.Text()));
    const QTextCharFormat f = FormatAt(box.document(), probe);
    QTEST(IsBold(f), "bold");
    QTEST(f.fontItalic(), "italic");
    QTEST(f.fontUnderline(), "underline");
    QTEST(f.fontPointSize(), "points");
    QTEST(Family(f), "family");
    QTEST(Foreground(f), "color");
    QTEST(Background(f), "background");
}

void RtfReaderTest::strikeAndScript() {
    RichTextBox box;
    box.SetRtf("{\\rtf1 \\strike S\\strike0 N x\\super 2\\nosupersub n\\sub 3\\plain p}");
    const QTextDocument* d = box.document();
    QVERIFY(FormatAt(d, "S").fontStrikeOut());
    QVERIFY(!FormatAt(d, "N").fontStrikeOut());
    QCOMPARE(FormatAt(d, "2").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(FormatAt(d, "n").verticalAlignment(), QTextCharFormat::AlignNormal);
    QCOMPARE(FormatAt(d, "3").verticalAlignment(), QTextCharFormat::AlignSubScript);
    QCOMPARE(FormatAt(d, "p").verticalAlignment(), QTextCharFormat::AlignNormal);
}

void RtfReaderTest::paragraphAlignment_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QList<int>>("alignments");
    const int L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight, J = Qt::AlignJustify;
    QTest::newRow("each kind") << QByteArray("{\\rtf1\\qc C\\par\\qr R\\par\\qj J\\par\\ql L}")
                               << QList<int>{C, R, J, L};
    QTest::newRow("alignment lasts until pard")
        << QByteArray("{\\rtf1\\qc A\\par B\\par\\pard C}") << QList<int>{C, C, L};
    QTest::newRow("group restores alignment")
        << QByteArray("{\\rtf1 {\\qc A\\par}B}") << QList<int>{C, L};
    QTest::newRow("closing brace keeps the last paragraph's")
        << QByteArray("{\\rtf1{\\qr Last}}") << QList<int>{R};
    QTest::newRow("set at the end of the paragraph")
        << QByteArray("{\\rtf1 A\\qc\\par B}") << QList<int>{C, C};
}

void RtfReaderTest::paragraphAlignment() {
    QFETCH(QByteArray, rtf);
    QFETCH(QList<int>, alignments);
    RichTextBox box;
    box.SetRtf(rtf);
    QList<int> got;
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        got << int(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
    QCOMPARE(got, alignments);
}

void RtfReaderTest::paragraphSpacingAndIndents() {
    RichTextBox box;
    box.SetRtf("{\\rtf1\\sb150\\sa300\\li720\\ri360\\fi-360 Spaced\\par\\pard Plain}");
    const QTextBlockFormat spaced = BlockOf(box.document(), "Spaced").blockFormat();
    QCOMPARE(spaced.topMargin(), 10.0);  // 15 twips to a pixel
    QCOMPARE(spaced.bottomMargin(), 20.0);
    QCOMPARE(spaced.leftMargin(), 48.0);
    QCOMPARE(spaced.rightMargin(), 24.0);
    QCOMPARE(spaced.textIndent(), -24.0);
    const QTextBlockFormat plain = BlockOf(box.document(), "Plain").blockFormat();
    QCOMPARE(plain.topMargin(), 0.0);
    QCOMPARE(plain.leftMargin(), 0.0);
    QCOMPARE(plain.textIndent(), 0.0);
}

void RtfReaderTest::lineBreakStaysInParagraph() {
    RichTextBox box;
    box.SetRtf("{\\rtf1 One\\line Two\\par Three}");
    QCOMPARE(box.document()->blockCount(), 2);
    QCOMPARE(box.document()->firstBlock().text(), QString::fromUtf16(u"One\u2028Two"));
    QCOMPARE(box.Text(), QStringLiteral("One\r\nTwo\r\nThree"));
}

void RtfReaderTest::writerDocuments_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("formatted") << "writer_formatted.rtf"
        << QString::fromUtf8(
               "The Fire Signs\r\n"
               "Aries, Leo and Sagittarius share the element of fire: warmth, drive and a "
               "restless appetite for beginnings.\r\n"
               "Mars rules Aries, the Sun rules Leo and Jupiter rules Sagittarius.\r\n"
               "Café society & the € price of candles ♈ αβ\r\n"
               "A justified paragraph that runs on long enough to wrap across several lines in "
               "the viewer, so that its alignment matters to the eye as much as to the test that "
               "reads it back.\r\n"
               "•\tCardinal: Aries\r\n•\tFixed: Leo\r\n•\tMutable: Sagittarius\r\n"
               "See the fire page for more.");
    // Header, footer, footnote and bookmarks are left out; the table reads by rows.
    QTest::newRow("features") << "writer_features.rtf"
        << QString::fromUtf8(
               "Elements and Qualities\r\n"
               "Fire\thot and dry\r\nWater\tcold and moist\r\n"
               "The ancients paired each element with two qualities.\r\n"
               "Air is hot and moist, earth is cold and dry.\r\n"
               "Cardinal\tAries\r\nFixed\tTaurus\r\n"
               "Symbol of fire: 🜂, of lead Saturn; 23\r\n"
               "End of the fixture.");
    QTest::newRow("picture") << "writer_picture.rtf"
        << QStringLiteral("The Ring of Saturn\r\nBefore the picture.\r\n\r\n"
                          "After the picture, the text goes on.");
    QTest::newRow("from plain text") << "writer_plain_text.rtf"
        << QStringLiteral("Water Signs\r\nCancer, Scorpio and Pisces feel first and reason "
                          "after.\r\nThey remember what others forget.");
    // The bullets are the Symbol font's code B7, a bullet in that font.
    QTest::newRow("small editor") << "small_editor.rtf"
        << QString::fromUtf8("Planetary hours\r\n•\tSaturn rules the first hour of Saturday.\r\n"
                             "•\tThe Sun rules the first hour of Sunday.\r\n"
                             "Days are counted from sunrise, not midnight; the twelve hours of "
                             "daylight are longer in summer.");
    // A formula is an object with a picture: no text, and its control words
    // (\mmathPict, \moMath) have capitals.
    QTest::newRow("formula and table") << "writer_formula.rtf"
        << QStringLiteral("Shares of the elements\r\n"
                          "The share of fire:  of the chart, the rest shared by the others.\r\n"
                          "Element\tShare\r\nFire\tone half\r\nEarth\ta sixth\r\n"
                          "End of the table.");
    QTest::newRow("nested table") << "writer_nested_table.rtf"
        << QStringLiteral("Rulers by element\r\nFire\r\nAries\tMars\r\nLeo\tSun\r\n"
                          "\thot and dry\r\nAfter the table.");
    // The list labels and the symbols in the text are the Symbol font's F0B7
    // and F061: a bullet and alpha.
    QTest::newRow("symbol bullets") << "writer_symbol_bullets.rtf"
        << QString::fromUtf8("The three decans\r\n"
                             " •\tThe first decan is ruled by the sign itself.\r\n"
                             " •\tThe second by the next sign of its element.\r\n"
                             " •\tThe third by the last sign of its element.\r\n"
                             "A bullet inside the text: •, and alpha: α.");
    // The link's text is a starred field result; the section break ends the
    // empty paragraph before it.
    QTest::newRow("link") << "abiword_link.rtf"
        << QStringLiteral("The element of fire is described on the fire page of this guide.\r\n"
                          "Water comes next.\r\n\r\n\r\n");
}

void RtfReaderTest::writerDocuments() {
    QFETCH(QString, file);
    QFETCH(QString, text);
    RichTextBox box;
    QVERIFY(box.LoadFile(kFixtures + "/" + file));
    QCOMPARE(box.Text(), text);
}

void RtfReaderTest::sameTextAsTheWritersReader() {
    // The text that the program that wrote a fixture (or, for the hand-written
    // code_pages.rtf, a word processor) shows when it reads the file back, kept
    // by sources/make_fixtures.sh with a line feed after each paragraph.
    for (const char* name :
         {"code_pages", "writer_long_paragraph", "writer_plain_text", "writer_picture"}) {
        const QString expected = QString::fromUtf8(
            ReadAll(kFixtures + "/sources/read_back/" + name + ".txt"));
        QVERIFY2(expected.endsWith(u'\n'), name);
        RichTextBox box;
        QVERIFY(box.LoadFile(kFixtures + "/" + name + ".rtf"));
        QCOMPARE(box.Text(), expected.chopped(1).replace(u'\n', QStringLiteral("\r\n")));
    }
}

void RtfReaderTest::longParagraphIsOneBlock() {
    // 14,539 characters in one justified paragraph: laid out as one, with no
    // break where a block of 8 K would end.
    RichTextBox box;
    box.resize(400, 300);
    box.show();
    QVERIFY(box.LoadFile(kFixtures + "/writer_long_paragraph.rtf"));
    QCOMPARE(box.document()->blockCount(), 3);
    const QTextBlock block = box.document()->firstBlock().next();
    QCOMPARE(block.length() - 1, 14539);
    QCOMPARE(block.blockFormat().alignment(), Qt::AlignJustify);
    QVERIFY(block.text().contains(QStringLiteral("At 17 degrees of Cancer the Sun stands 107")));
    // Every line but the last is justified to the full width, the one block's
    // last line only is shorter.
    box.document()->documentLayout()->documentSize();
    const QTextLayout* layout = block.layout();
    QVERIFY(layout->lineCount() > 100);
    const qreal width = layout->lineAt(0).width();
    int shortLines = 0;
    for (int i = 0; i < layout->lineCount(); ++i)
        if (layout->lineAt(i).naturalTextWidth() < width * 0.8) ++shortLines;
    QCOMPARE(shortLines, 1);
}

void RtfReaderTest::emptyParagraphsLookTheSame() {
    // Rows of empty paragraphs, of several sizes and with and without spacing,
    // against the same paragraphs built block by block: the same text, and the
    // same height at every line.
    const QByteArray rtf = "{\\rtf1 A\\par\\par\\par\\fs48\\par\\par\\fs20\\par\\sa300\\par\\par"
                           "\\sa0\\par\\par B\\par\\par}";
    RichTextBox box;
    box.SetRtf(rtf);
    QCOMPARE(box.Text(), QStringLiteral("A\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nB\r\n"));

    QTextDocument reference;
    reference.setDefaultFont(box.document()->defaultFont());
    QTextCursor c(&reference);
    const QList<std::pair<double, double>> paragraphs = {  // points (0: default), space after
        {0, 0}, {0, 0}, {0, 0}, {24, 0}, {24, 0}, {10, 0}, {10, 20}, {10, 20}, {10, 0},
        {10, 0}, {10, 0}, {10, 0}};
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        QTextBlockFormat block;
        block.setBottomMargin(paragraphs[i].second);
        QTextCharFormat mark;
        if (paragraphs[i].first > 0) mark.setFontPointSize(paragraphs[i].first);
        if (i > 0) c.insertBlock(block, mark);
        else c.setBlockFormat(block), c.setBlockCharFormat(mark);
        if (i == 0) c.insertText(QStringLiteral("A"), mark);
        if (i == 10) c.insertText(QStringLiteral("B"), mark);
    }
    QVERIFY(box.document()->blockCount() < reference.blockCount());
    box.document()->setTextWidth(300);
    reference.setTextWidth(300);
    QCOMPARE(box.document()->documentLayout()->documentSize(),
             reference.documentLayout()->documentSize());

    // A block holds at most a thousand of them, which Qt lays out at any depth.
    box.SetRtf("{\\rtf1 A\\par" + QByteArray("\\par ").repeated(2500) + "B}");
    QCOMPARE(box.document()->blockCount(), 5);
    QCOMPARE(box.Text(), "A" + QString("\r\n").repeated(2501) + "B");
}

void RtfReaderTest::writerFormatting() {
    RichTextBox box;
    QVERIFY(box.LoadFile(kFixtures + "/writer_formatted.rtf"));
    const QTextDocument* d = box.document();
    QVERIFY(IsBold(FormatAt(d, "The Fire Signs")));
    QCOMPARE(BlockOf(d, "The Fire Signs").blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(Family(FormatAt(d, "Aries, Leo")), QStringLiteral("Liberation Serif"));  // \deff3
    QVERIFY(!IsBold(FormatAt(d, "Aries, Leo")));
    QVERIFY(FormatAt(d, "fire:").fontItalic());
    QVERIFY(!FormatAt(d, ": warmth").fontItalic());
    QVERIFY(FormatAt(d, "restless").fontUnderline());
    QCOMPARE(Foreground(FormatAt(d, "Mars rules")), QColor(192, 0, 0));
    QCOMPARE(Foreground(FormatAt(d, ", the Sun")), QColor());
    QCOMPARE(BlockOf(d, "Caf").blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(BlockOf(d, "A justified").blockFormat().alignment(), Qt::AlignJustify);
    QVERIFY(FormatAt(d, "the fire page").fontUnderline());
    QCOMPARE(Foreground(FormatAt(d, "the fire page")), QColor(0, 0, 128));
    QCOMPARE(BlockOf(d, "Fixed: Leo").blockFormat().leftMargin(), 709 / 15.0);

    QVERIFY(box.LoadFile(kFixtures + "/writer_features.rtf"));
    d = box.document();
    const QTextCharFormat title = FormatAt(d, "Elements");
    QVERIFY(IsBold(title) && title.fontItalic());
    QCOMPARE(title.fontPointSize(), 14.0);
    QCOMPARE(Background(FormatAt(d, "hot and moist")), QColor(255, 255, 0));
    const QTextCharFormat blue = FormatAt(d, "cold and dry");
    QCOMPARE(Foreground(blue), QColor(16, 48, 160));
    QCOMPARE(Family(blue), QStringLiteral("Liberation Sans"));
    QCOMPARE(blue.fontPointSize(), 9.0);
    QVERIFY(FormatAt(d, "lead").fontStrikeOut());
    QCOMPARE(FormatAt(d, "3").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(BlockOf(d, "Symbol of fire").blockFormat().alignment(), Qt::AlignRight);
}

void RtfReaderTest::smallEditorFormatting() {
    RichTextBox box;
    QVERIFY(box.LoadFile(kFixtures + "/small_editor.rtf"));
    const QTextDocument* d = box.document();
    const QTextCharFormat heading = FormatAt(d, "Planetary");
    QVERIFY(IsBold(heading));
    QCOMPARE(heading.fontPointSize(), 10.0);
    QCOMPARE(Family(heading), QStringLiteral("Tahoma"));
    QCOMPARE(Foreground(heading), QColor(0, 0, 128));
    QVERIFY(!IsBold(FormatAt(d, "Saturn")));
    // The bullet, read as U+2022, is drawn in the surrounding font: a font
    // named Symbol would look for it at the Symbol font's own code.
    QCOMPARE(Family(FormatAt(d, QString::fromUtf8("•"))), QString());
    const QTextBlockFormat bullet = BlockOf(d, "Saturn").blockFormat();
    QCOMPARE(bullet.leftMargin(), 48.0);
    QCOMPARE(bullet.textIndent(), -24.0);
    QVERIFY(FormatAt(d, "sunrise").fontItalic());
    QVERIFY(!FormatAt(d, ", not").fontItalic());
    QCOMPARE(BlockOf(d, "Days").blockFormat().leftMargin(), 0.0);
}

void RtfReaderTest::pictureIsSkipped() {
    // A picture as hexadecimal and as \bin data, inside a starred group and not.
    QByteArray rtf = "{\\rtf1 A{\\*\\shppict{\\pict\\pngblip 89504e470d0a}}"
                     "{\\nonshppict{\\pict\\wmetafile8\\bin6 ";
    rtf += QByteArray("\x01{}}\\\x00", 6);
    rtf += "}}B}";
    QCOMPARE(TextOf(rtf), QStringLiteral("AB"));
    const QString text = TextOf(ReadAll(kFixtures + "/writer_picture.rtf"));
    QVERIFY(!text.contains(QStringLiteral("89504e47")));
    QVERIFY(!text.contains(QStringLiteral("wzName")));
}

void RtfReaderTest::shippedDocuments() {
    const QStringList names = QDir(kDocuments).entryList({"*.rtf"}, QDir::Files, QDir::Name);
    if (names.isEmpty()) QSKIP("no documents yet");
    for (const QString& name : names) {
        RichTextBox box;
        QVERIFY2(box.LoadFile(kDocuments + "/" + name), qPrintable(name));
        QVERIFY2(!box.Text().trimmed().isEmpty(), qPrintable(name));
        QVERIFY2(!box.Text().contains(QLatin1Char('\\')), qPrintable(name));
        const QTextBlock first = box.document()->firstBlock();
        QVERIFY2(!first.text().trimmed().isEmpty(), qPrintable(name));
        for (auto it = first.begin(); !it.atEnd(); ++it)
            QVERIFY2(IsBold(it.fragment().charFormat()), qPrintable(name));
        QVERIFY2(box.document()->blockCount() > 1, qPrintable(name));
    }
}

void RtfReaderTest::truncatedDocumentsShowWhatTheyHold() {
    // A file cut anywhere shows the text up to the cut: only its last character
    // can differ, as when a \u number loses its last digits.
    for (const char* file : {"writer_formatted.rtf", "writer_features.rtf"}) {
        const QByteArray whole = ReadAll(kFixtures + "/" + file);
        QVERIFY(!whole.isEmpty());
        const QString full = TextOf(whole);
        RichTextBox box;
        for (qsizetype n = 0; n < whole.size(); ++n) {
            box.SetRtf(whole.left(n));
            QString shown = box.Text();
            if (!shown.isEmpty()) shown.chop(1);
            // A \u pair cut between its halves leaves a replacement character.
            if (shown.endsWith(QChar(0xFFFD))) shown.chop(1);
            if (!full.startsWith(shown))
                QFAIL(qPrintable(QStringLiteral("%1 cut at %2 shows \"%3\"")
                                     .arg(file).arg(n).arg(shown.right(40))));
        }
    }
}

void RtfReaderTest::deepNestingAndHugeNumbers() {
    const int depth = 200000;
    QByteArray deep = "{\\rtf1 " + QByteArray(depth, '{') + "\\b deep" + QByteArray(depth, '}') +
                      " after}";
    RichTextBox box;
    box.SetRtf(deep);
    QCOMPARE(box.Text(), QStringLiteral("deep after"));

    // Past the cap the groups still balance: formatting inside shallow groups
    // is restored as usual.
    QByteArray nested = "{\\rtf1 " + QByteArray(1500, '{') + "x" + QByteArray(1500, '}') +
                        "{\\b B}N}";
    box.SetRtf(nested);
    QCOMPARE(box.Text(), QStringLiteral("xBN"));
    QVERIFY(IsBold(FormatAt(box.document(), "B")));
    QVERIFY(!IsBold(FormatAt(box.document(), "N")));

    box.SetRtf("{\\rtf1{\\uc99999999999 \\u99999999999 a}\\u-99999999999?b\\sa99999999999"
               "\\li-99999999999\\cf99999999999\\f-99999999999 c}");
    QCOMPARE(box.Text(), QString::fromUtf16(u"\uFFFD\uFFFDbc"));
    QCOMPARE(box.document()->firstBlock().blockFormat().bottomMargin(), 31680 / 15.0);
}

void RtfReaderTest::largeDocument() {
    // About 5 MB: formatted runs, escapes, a skipped group and a paragraph per line.
    const QByteArray line =
        "{\\b Bold} text caf\\'e9 \\u8364? {\\*\\junk skipped}end\\par\r\n";
    const QString lineText = QString::fromUtf8("Bold text café € end");
    const int lines = 5 * 1024 * 1024 / int(line.size());
    QByteArray rtf = "{\\rtf1\\ansi ";
    rtf.reserve(rtf.size() + line.size() * lines + 1);
    for (int i = 0; i < lines; ++i) rtf += line;
    rtf += "}";

    RichTextBox box;
    QElapsedTimer timer;
    timer.start();
    box.SetRtf(rtf);
    const qint64 ms = timer.elapsed();
    const QString text = box.Text();
    qInfo("%lld bytes loaded in %lld ms", qint64(rtf.size()), ms);
    QCOMPARE(box.document()->blockCount(), lines);
    QCOMPARE(text.size(), qsizetype(lines) * lineText.size() + qsizetype(lines - 1) * 2);
    QVERIFY(text.endsWith(QStringLiteral("\r\n") + lineText));
    // Linear time: a few hundred milliseconds here, minutes if it were quadratic.
    QVERIFY2(ms < 10000, qPrintable(QString::number(ms)));

    // One paragraph of 5 MB, shown while the box is on screen: far past what a
    // real paragraph holds, and more than Qt lays out in one block, so it is
    // shown in blocks of 32 K characters that the plain text joins again.
    const QByteArray words = "a long paragraph of words ";
    QByteArray one = "{\\rtf1 " + words.repeated(5 * 1024 * 1024 / int(words.size())) + "}";
    box.resize(400, 300);
    box.show();
    timer.restart();
    box.SetRtf(one);
    QCoreApplication::processEvents();
    const qint64 oneMs = timer.elapsed();
    qInfo("one paragraph of %lld bytes loaded in %lld ms", qint64(one.size()), oneMs);
    const QString oneText = box.Text();
    QVERIFY(box.document()->blockCount() > 100);
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        QVERIFY(b.length() - 1 <= 32768);
    QCOMPARE(oneText.size(), one.size() - 8);
    QVERIFY(!oneText.contains(u'\r'));
    QVERIFY(oneText.endsWith(QStringLiteral("of words ")));
    QVERIFY2(oneMs < 10000, qPrintable(QString::number(oneMs)));
}

void RtfReaderTest::tallDocuments() {
    // Lines of the largest type, 2,500 pixels each: thousands of them go past
    // the depth where Qt's layout, on a page of no height, never ends a line.
    QTemporaryDir dir;
    auto write = [&](const QString& name, const QByteArray& rtf) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(rtf) == rtf.size() ? f.fileName() : QString();
    };
    const QString tall = write("tall.rtf", "{\\rtf1\\fs3276 " + QByteArray("x\\par ").repeated(5000) +
                                               QByteArray("y ").repeated(3000) + "}");
    RichTextBox box;
    box.resize(400, 300);
    box.show();
    QVERIFY(box.LoadFile(tall));
    const QSizeF size = box.document()->documentLayout()->documentSize();
    QVERIFY2(size.height() > 5000 * 2000.0, qPrintable(QString::number(size.height())));
    QCOMPARE(box.Text(), QString("x\r\n").repeated(5000) + QString("y ").repeated(3000));
    // The one long paragraph of that type goes on in further blocks.
    QVERIFY(box.document()->blockCount() > 5001);
    // The box keeps a page height of its own through a resize ...
    box.resize(300, 300);
    QCoreApplication::processEvents();
    QVERIFY(box.document()->pageSize().height() > 0);
    // ... and a document of ordinary height keeps the box's page of no height,
    // which printing relies on.
    box.SetRtf("{\\rtf1 short}");
    box.resize(350, 300);
    QCOMPARE(box.document()->pageSize().height(), -1.0);

    // Lines that alone stand taller than Qt can place are refused, with the
    // content kept, as an unreadable file is.
    const QString tooTall = write("too_tall.rtf", "{\\rtf1\\fs3276 " + QByteArray("x\\par ").repeated(12000) + "}");
    QVERIFY(!box.LoadFile(tooTall));
    QCOMPARE(box.Text(), QStringLiteral("short"));
}

void RtfReaderTest::loadFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString txt = dir.filePath("notes.txt");
    QFile f(txt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Moon in Cancer\r\n{this is not rtf} \\b\r\n");
    f.close();
    RichTextBox box;
    QVERIFY(box.LoadFile(txt));
    QCOMPARE(box.Text(), QStringLiteral("Moon in Cancer\r\n{this is not rtf} \\b\r\n"));
    QVERIFY(box.LoadFile(kFixtures + "/small_editor.rtf"));
    QVERIFY(box.Text().startsWith(QStringLiteral("Planetary hours\r\n")));
    QCOMPARE(box.textCursor().position(), 0);  // shown from the top
}

void RtfReaderTest::loadFileFailureKeepsContent() {
    RichTextBox box;
    box.SetRtf("{\\rtf1 {\\b Kept}\\par as it was}");
    QTemporaryDir dir;
    const QString unreadable = dir.filePath("locked.rtf");
    QFile f(unreadable);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 secret}");
    f.close();
    QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
    const bool root = QFile(unreadable).open(QIODevice::ReadOnly);  // root reads anything
    for (const QString& path :
         {dir.filePath("missing.rtf"), dir.path(), QStringLiteral("/dev/zero"), QString()}) {
        QVERIFY2(!box.LoadFile(path), qPrintable(path));
        QCOMPARE(box.Text(), QStringLiteral("Kept\r\nas it was"));
    }
    if (!root) {
        QVERIFY(!box.LoadFile(unreadable));
        QCOMPARE(box.Text(), QStringLiteral("Kept\r\nas it was"));
    }
    QVERIFY(IsBold(FormatAt(box.document(), "Kept")));
}

void RtfReaderTest::setRtfReplacesContent() {
    RichTextBox box;
    box.setFont(QFont(QStringLiteral("Tahoma"), 9));
    box.SetRtf("{\\rtf1\\qc{\\colortbl;\\red255\\green0\\blue0;}\\cf1\\b First\\par Second}");
    box.SetRtf("{{\\b\\fs24 Summary for Ann }\r\n \\line\r\nplain text}");
    QCOMPARE(box.Text(), QStringLiteral("Summary for Ann  \r\nplain text"));
    QCOMPARE(box.document()->blockCount(), 1);
    const QTextCharFormat heading = FormatAt(box.document(), "Summary");
    QVERIFY(IsBold(heading));
    QCOMPARE(heading.fontPointSize(), 12.0);
    const QTextCharFormat plain = FormatAt(box.document(), "plain");
    QVERIFY(!IsBold(plain));
    QCOMPARE(plain.fontPointSize(), 0.0);  // the box's own font
    QCOMPARE(box.document()->defaultFont().family(), QStringLiteral("Tahoma"));
    QCOMPARE(box.document()->defaultFont().pointSizeF(), 9.0);
    QCOMPARE(Foreground(plain), QColor());
    QCOMPARE(box.document()->firstBlock().blockFormat().alignment(), Qt::AlignLeft);
}

void RtfReaderTest::eachLoadFreesTheDocumentItReplaces() {
    // The summary's reader loads every document of every report into one box.
    auto box = std::make_unique<RichTextBox>();
    QPointer<QTextDocument> first;
    for (int i = 0; i < 100; ++i) {
        if (i % 2) QVERIFY(box->LoadFile(kFixtures + "/small_editor.rtf"));
        else box->SetRtf("{\\rtf1 report " + QByteArray::number(i) + "}");
        if (i == 0) first = box->document();
    }
    // A failed load keeps the document it would have replaced.
    QVERIFY(!box->LoadFile(kFixtures + "/missing.rtf"));
    QVERIFY(first.isNull());
    const QList<QTextDocument*> owned = box->findChildren<QTextDocument*>();
    QCOMPARE(owned.size(), 1);
    QCOMPARE(owned.front(), box->document());
    QVERIFY(box->Text().startsWith(QStringLiteral("Planetary hours")));
    const QPointer<QTextDocument> last = box->document();
    box.reset();
    QVERIFY(last.isNull());
}

void RtfReaderTest::backColor() {
    RichTextBox box;
    box.resize(200, 100);
    const QColor green(0x00, 0x80, 0x40);
    box.SetBackColor(green);  // as the viewer does, before it loads a document
    box.SetRtf("{\\rtf1 x}");
    QCOMPARE(box.palette().color(QPalette::Base), green);
    const QImage shot = box.grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() / 2), green);
}

void RtfReaderTest::keysReachTheWindow() {
    KeyWindow window;
    auto* box = new RichTextBox(&window);
    box->SetRtf("{\\rtf1 Read only}");
    window.show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QTest::keyClicks(box, "xy");
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(window.keys.mid(0, 3), (QList<int>{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}));
    QCOMPARE(box->Text(), QStringLiteral("Read only"));
}

void RtfReaderTest::print() {
    velmora::test_seam::SetPrintingModuleFolder(qEnvironmentVariable("VELMORA_TEST_PROGRAM_DIR"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("summary.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    RichTextBox box;
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < 200; ++i) rtf += "{\\b Heading} and a line of the report\\par ";
    rtf += "}";
    box.SetRtf(rtf);
    box.Print(&printer);
    const QByteArray out = ReadAll(pdf);
    QVERIFY(out.startsWith("%PDF"));
    // 200 paragraphs do not fit one page.
    QVERIFY2(out.count("/Type /Page\n") + out.count("/Type /Page\r") +
                     out.count("/Type /Page ") + out.count("/Type /Page>") >= 2,
             out.left(2000).constData());
}

QTEST_MAIN(RtfReaderTest)
#include "rtf_reader_test.moc"
