// The main window's controls at their design positions, colours and fonts.
#include <QApplication>
#include <QKeyEvent>

#include "app/bands.h"
#include "app/frm_main.h"
#include "platform/help/help.h"
#include "platform/widgets/fonts.h"

namespace velmora {
namespace {

// The top-level window: Enter presses the focused button or else "Calculate",
// and closing it ends the program.
class MainWindowWidget : public QWidget {
public:
    explicit MainWindowWidget(frmMain& form)
        : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
          form_(form) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget()))
                button->click();
            else if (form_.Command1)
                form_.Command1->click();
            return;
        }
        QWidget::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        QWidget::closeEvent(e);
        form_.Form_Unload();
    }

private:
    frmMain& form_;
};

// The results panel's captions and values share their look.
Label* PanelCaption(QWidget* parent, const QString& caption, int l, int t, int w, int h) {
    return MakeLabel(parent, caption, l, t, w, h, LayoutFont("Tahoma", 9.75, true), 0xC0FFC0,
                     Qt::AlignRight);
}

Label* PanelValue(QWidget* parent, int l, int t, int w, int h, std::uint32_t colour,
                    const QFont& font = LayoutFont("Tahoma", 9.75, true)) {
    return MakeLabel(parent, QString(), l, t, w, h, font, colour);
}

TextBox* MakeTextBox(QWidget* parent, int l, int t, int w, int h, const QFont& font,
                       std::uint32_t fore, std::uint32_t back, const QString& tip = QString()) {
    auto* box = new TextBox(parent);
    PlaceTwips(box, l, t, w, h);
    box->setFont(font);
    box->SetColors(fore, back);
    if (!tip.isEmpty()) box->setToolTip(tip);
    return box;
}

TextBox* NumberBox(QWidget* parent, int l, int t, int w, int h, const QFont& font,
                     std::uint32_t fore, std::uint32_t back, const QString& tip) {
    TextBox* box = MakeTextBox(parent, l, t, w, h, font, fore, back, tip);
    box->SetLocked(true);
    box->setAlignment(Qt::AlignCenter);
    box->setCursor(HandCursor());
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

MultiText* ResultText(QWidget* parent, int l, int t, int w, int h, std::uint32_t fore,
                        const QFont& font) {
    auto* box = new MultiText(parent);
    PlaceTwips(box, l, t, w, h);
    box->setFont(font);
    box->SetColors(fore, 0x800080);
    return box;
}

Button* MakeButton(QWidget* parent, const QString& caption, int l, int t, int w, int h) {
    auto* b = new Button(parent, caption);
    PlaceTwips(b, l, t, w, h);
    return b;
}

// A button drawn in its background colour.
Button* MakeGraphicalButton(QWidget* parent, const QString& caption, int l, int t, int w, int h,
                            std::uint32_t back) {
    Button* b = MakeButton(parent, caption, l, t, w, h);
    b->SetBackColor(back);
    return b;
}

Shape* MakeShape(QWidget* parent, int l, int t, int w, int h, std::uint32_t fill,
                   std::uint32_t border) {
    auto* s = new Shape(parent, fill, border);
    PlaceTwips(s, l, t, w, h);
    return s;
}

Label* SpinnerLabel(QWidget* parent, const QString& caption, int l, int w,
                      const QString& tip, Qt::Alignment align = Qt::AlignLeft) {
    Label* label = MakeLabel(parent, caption, l, 1080, w, 255, DefaultLayoutFont(), 0x80FF80, align);
    label->setToolTip(tip);
    return label;
}

QStringList Paths(const char* folder, const char* stem, int first, int last, int width,
                  const char* ext) {
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << QStringLiteral(":/art/%1/%2%3.%4")
                   .arg(QLatin1String(folder), QLatin1String(stem))
                   .arg(i, width, 10, QLatin1Char('0'))
                   .arg(QLatin1String(ext));
    return out;
}

}  // namespace

struct frmMain::Lists {
    const QColor mask = BgrColor(0xC0C0C0);
    ImageList planets{Paths("planets", "planet", 0, 9, 1, "bmp"), mask};
    ImageList signs{Paths("signs", "sign", 1, 12, 2, "bmp"), mask};
    ImageList smallPlanets{Paths("planets_small", "planet", 0, 9, 1, "gif"), mask};
    ImageList smallSigns{Paths("signs_small", "sign", 1, 12, 2, "gif"), mask};
    ImageList cards{Paths("cards", "card", 0, 21, 2, "bmp"), mask};
};

frmMain::frmMain() : lists_(std::make_unique<Lists>()) { HelpContextID = kHelpMainWindow; }
frmMain::~frmMain() = default;

const ImageList& frmMain::ImageList1() const { return lists_->planets; }
const ImageList& frmMain::ImageList2() const { return lists_->signs; }
const ImageList& frmMain::ImageList3() const { return lists_->smallPlanets; }
const ImageList& frmMain::ImageList4() const { return lists_->smallSigns; }
const ImageList& frmMain::ImageList5() const { return lists_->cards; }

frmMain& MainForm() { return TheForm<frmMain>(); }

QWidget* frmMain::CreateWindow() {
    auto* w = new MainWindowWidget(*this);
    w->setFixedSize(Twips(10050), Twips(7620));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, BgrColor(0xC000C0));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    w->setWindowIcon(ProgramIcon());

    // Shapes and lines lie beneath the labels that stand on them.
    BuildResultsPanel(w);
    BuildElementBars(w);
    BuildInputBand(w);
    BuildNumberBoxes(w);
    BuildSunSignColumn(w);
    BuildButtons(w);
    WireHandlers();
    SetTabOrder();

    CentreOnOwner(w);
    return w;
}

void frmMain::BuildInputBand(QWidget* w) {
    Command9 = MakeGraphicalButton(w, QStringLiteral("?"), 0, 0, 255, 255, 0xFF00FF);
    Command9->setFont(LayoutFont("MS Sans Serif", 8.25, true));
    Command9->setToolTip(QStringLiteral("Help & About..."));
    Label1 = MakeLabel(w, QStringLiteral("NAMES or NUMBERS:"), 360, 240, 2535, 255,
                       LayoutFont("MS Sans Serif", 9.75, true), 0xE0E0E0);
    Text1 = MakeTextBox(w, 360, 600, 2775, 375, LayoutFont("Tahoma", 9.75, true), 0xC00000, 0xC0FFFF);
    Command6 = MakeGraphicalButton(w, QStringLiteral("Select"), 360, 1035, 1320, 310, 0xFF80FF);
    Command7 = MakeGraphicalButton(w, QStringLiteral("Save"), 1800, 1035, 1320, 310, 0xFF80FF);
    // Save calculates before it saves, and the calculation puts the focus in the
    // names box itself; were the click to take the focus first, leaving an
    // erased time box would calculate a second time.
    Command7->SetFocusOnClick(false);
    Command10 = MakeGraphicalButton(w, QStringLiteral("Summary"), 360, 1560, 1320, 325, 0xC0C0C0);
    Command10->setEnabled(false);

    Label2 = MakeLabel(w, QStringLiteral("BIRTH DETAILS:"), 5280, 240, 2535, 255,
                       LayoutFont("MS Sans Serif", 9.75, true), 0xE0E0E0);
    Label18 = MakeLabel(w, QStringLiteral("Date:"), 4680, 720, 615, 255,
                        LayoutFont("MS Sans Serif", 8.25, true), 0xFFC0FF);
    const QFont dateFont = LayoutFont("Tahoma", 9.75, true);
    Text2 = MakeTextBox(w, 5280, 600, 415, 355, dateFont, 0x8000, 0xC0FFFF, QStringLiteral("Day"));
    Text2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1 = new DropDownList(w);
    PlaceTwips(Combo1, 5700, 600, 1520, 360);
    Combo1->setFont(dateFont);
    Combo1->SetColors(0x8000, 0xC0FFFF);
    Text4 = MakeTextBox(w, 7200, 600, 645, 355, dateFont, 0x8000, 0xC0FFFF, QStringLiteral("Year"));
    Text4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label20 = MakeLabel(w, QStringLiteral("Time:"), 4800, 1080, 495, 255,
                        LayoutFont("MS Sans Serif", 8.25, true), 0xFFC0FF);
    Text12 = MakeTextBox(w, 5280, 1035, 665, 315, LayoutFont("Tahoma", 9, true), 0x8000, 0xC0FFFF,
                         QStringLiteral("HH:MM (Use 24-Hr format, i.e: 13:15)"));
    const QString zoneTip = QStringLiteral("Set Time Zone");
    Label21 = SpinnerLabel(w, QStringLiteral("GMT"), 5980, 375, zoneTip);
    Label45 = SpinnerLabel(w, QStringLiteral("+"), 6300, 135, zoneTip, Qt::AlignHCenter);
    Label46 = SpinnerLabel(w, QStringLiteral("00"), 6420, 200, zoneTip);
    VScroll2 = new Spinner(w);
    PlaceTwips(VScroll2, 6650, 1080, 135, 255);
    VScroll2->setRange(1, 25);
    VScroll2->setValue(13);
    const QString lmtTip = QStringLiteral("Adjust closer to LMT");
    Label44 = SpinnerLabel(w, QStringLiteral("+"), 6800, 135, lmtTip, Qt::AlignHCenter);
    Label42 = SpinnerLabel(w, QStringLiteral("0"), 6890, 135, lmtTip, Qt::AlignRight);
    VScroll1 = new Spinner(w);
    PlaceTwips(VScroll1, 7060, 1080, 135, 255);
    VScroll1->setRange(1, 7);
    VScroll1->setValue(4);
    Label32 = MakeLabel(w, QStringLiteral("0\u00B0"), 7240, 1080, 405, 255,
                        LayoutFont("MS Sans Serif", 8.25, true), 0x80FF80, Qt::AlignRight);
    Label32->setToolTip(QStringLiteral("Latitude of birth"));
    Command5 = MakeButton(w, QStringLiteral(">"), 7680, 1040, 200, 300);
    Command5->setToolTip(QStringLiteral("Latitude of birth"));
}

void frmMain::BuildNumberBoxes(QWidget* w) {
    const QFont big = LayoutFont("Arial", 15.75, true);
    const QFont path = LayoutFont("Arial", 12, true);
    Text3 = NumberBox(w, 2160, 1440, 495, 465, big, 0xFFFF, 0xC00000, QStringLiteral("Root"));
    Text5 = NumberBox(w, 2640, 1440, 495, 465, big, 0xFF0000, 0x80FFFF, QStringLiteral("Compound"));
    Text6 = NumberBox(w, 5280, 1440, 495, 480, big, 0xFFFF, 0xC00000, QStringLiteral("Root"));
    Text7 = NumberBox(w, 5760, 1440, 495, 480, big, 0xFF0000, 0x80FFFF, QStringLiteral("Compound"));
    Text14 = NumberBox(w, 6840, 1560, 495, 360, path, 0xFFFFFF, 0xFF8080,
                       QStringLiteral("Life Path - Root"));
    Text13 = NumberBox(w, 7320, 1560, 495, 360, path, 0x808080, 0xC0FFFF,
                       QStringLiteral("Life Path - Compound"));

    Picture2 = new Picture(w);
    PlaceTwips(Picture2, 3700, 210, 975, 1840);
    Picture2->SetBackColor(0x000000);
    Picture2->setToolTip(QStringLiteral("Major Arcana"));
    Picture2->setCursor(HandCursor());
    Picture2->setFocusPolicy(Qt::StrongFocus);
}

void frmMain::BuildResultsPanel(QWidget* w) {
    // The card's frame lies beneath the "Date:" heading that overlaps it.
    Shape1 = MakeShape(w, 3585, 150, 1155, 1950, 0x000000, 0xFFC0FF);
    Shape4 = MakeShape(w, 240, 2130, 7815, 5010, 0x800080, 0x800080);
    Line1 = new Line(w, 240, 2160, 8040, 2160, 0x81DCEF);
    Line2 = new Line(w, 240, 7080, 8040, 7080, 0x81DCEF);

    const QFont title = LayoutFont("Times New Roman", 15.75, true, true);
    Label41 = MakeLabel(w, QStringLiteral("~"), 600, 2310, 7335, 375, title, 0x000000, Qt::AlignHCenter);
    Label41->setAttribute(Qt::WA_TransparentForMouseEvents);  // a shadow only
    Label3 = MakeLabel(w, QStringLiteral("~"), 550, 2250, 7335, 375, title, 0x81DCEF, Qt::AlignHCenter);

    Label38 = PanelCaption(w, QStringLiteral("Primary Modality:"), 360, 2700, 1935, 255);
    Label37 = PanelValue(w, 2400, 2700, 1575, 255, 0xFFFF);
    Label40 = PanelCaption(w, QStringLiteral("Primary Element:"), 4440, 2700, 1695, 255);
    Label39 = PanelValue(w, 6240, 2700, 1575, 255, 0xFFFF);
    Label5 = PanelCaption(w, QStringLiteral("Sun Sign:"), 1200, 3015, 1095, 255);
    Label9 = PanelValue(w, 2400, 3015, 1575, 255, 0xC0FFFF);
    Label13 = PanelCaption(w, QStringLiteral("Ascendant Sign: "), 4500, 3015, 1695, 255);
    Label31 = PanelValue(w, 6240, 3015, 1575, 255, 0xFFC0FF);
    Label24 = PanelCaption(w, QStringLiteral("Sun Sign Modality:"), 360, 3375, 1935, 255);
    Label26 = PanelValue(w, 2400, 3375, 1095, 255, 0xC0FFFF);
    Label30 = PanelCaption(w, QStringLiteral("Ascendant Sign Modality:"), 3600, 3375, 2535, 255);
    // Label7 holds nothing and lies almost wholly on the Ascendant's modality:
    // beneath it, and deaf to the mouse, it keeps from that value's clicks.
    Label7 = PanelValue(w, 6240, 3360, 1095, 255, 0xFFFFFF);
    Label7->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label29 = PanelValue(w, 6240, 3375, 1095, 255, 0xFFC0FF);
    Label22 = PanelCaption(w, QStringLiteral("Sun Sign Element:"), 360, 3735, 1935, 255);
    Label27 = PanelValue(w, 2400, 3735, 1095, 255, 0xC0FFFF);
    Label28 = PanelCaption(w, QStringLiteral("Ascendant Sign Element:"), 3600, 3735, 2535, 255);
    Label4 = PanelValue(w, 6240, 3735, 1095, 255, 0xFFC0FF);
    Label17 = PanelCaption(w, QStringLiteral("Stones:"), 480, 4080, 1815, 255);
    Label23 = PanelValue(w, 2400, 4080, 5655, 255, 0x6376FA);
    Label12 = PanelCaption(w, QStringLiteral("Colours:"), 1200, 4485, 1095, 255);
    Text8 = ResultText(w, 2400, 4485, 5520, 480, 0xFFC0FF, LayoutFont("Tahoma", 9.75, true));
    Label14 = PanelCaption(w, QStringLiteral("Primary herbs:"), 720, 4905, 1575, 255);
    Label16 = PanelValue(w, 2400, 4950, 5535, 255, 0xFF00, LayoutFont("Tahoma", 8.25, true));
    Label19 = PanelCaption(w, QStringLiteral("Herbs for health:"), 480, 5325, 1815, 255);
    Text9 = ResultText(w, 2400, 5340, 5520, 660, 0x97EC93, LayoutFont("Tahoma", 8.25, true));
    Label11 = PanelCaption(w, QStringLiteral("Foods for health:"), 480, 5955, 1815, 255);
    Text11 = ResultText(w, 2400, 5985, 5520, 790, 0x80C0FF, LayoutFont("Tahoma", 8.25, true));
    Label8 = PanelCaption(w, QStringLiteral("Cautionary months:"), 240, 6735, 2055, 255);
    Label6 = PanelValue(w, 2400, 6780, 5535, 255, 0xC0C0C0, LayoutFont("Tahoma", 8.25, true));

    for (Label* l : {Label3, Label38, Label37, Label40, Label39, Label5, Label9, Label13, Label31,
                       Label24, Label26, Label30, Label29, Label22, Label27, Label28, Label4, Label8})
        l->setCursor(HandCursor());
}

void frmMain::BuildElementBars(QWidget* w) {
    struct Bar {
        Label** caption;
        const char* text;
        const char* tip;
        int captionLeft, captionWidth;
        Shape** bar;
        Shape** shadow;
        Picture** picture;
        int barLeft, barWidth;
        std::uint32_t colour;
    };
    const Bar bars[] = {
        {&Label33, "Fire:", kElementTooltips[1], 195, 495,
         &Shape2, &Shape8, &Image7, 735, 975, 0x152FA},
        {&Label36, "Air:", kElementTooltips[3], 2115, 495,
         &Shape7, &Shape10, &Image6, 2655, 1095, 0xE4B696},
        {&Label35, "Water:", kElementTooltips[4], 4035, 615,
         &Shape6, &Shape11, &Image5, 4695, 975, 0xEA590B},
        {&Label34, "Earth:", kElementTooltips[2], 6075, 615, &Shape5, &Shape9, &Image4, 6735, 1200, 0x4A6B84},
    };
    for (const Bar& b : bars) {
        *b.caption = MakeLabel(w, QString::fromLatin1(b.text), b.captionLeft, 7200, b.captionWidth,
                               255, LayoutFont("MS Sans Serif", 8.25, true), 0xC0FFFF, Qt::AlignRight);
        (*b.caption)->setToolTip(QString::fromLatin1(b.tip));
        *b.shadow = MakeShape(w, b.barLeft + 60, 7290, 975, 195, 0x404040, 0xC0C0C0);
        *b.bar = MakeShape(w, b.barLeft, 7215, b.barWidth, 195, b.colour, 0xC0C0);
        *b.picture = new Picture(w);
        PlaceTwips(*b.picture, b.barLeft - 15, 7200, 1095, 255);
        (*b.picture)->setCursor(HandCursor());
    }
}

void frmMain::BuildSunSignColumn(QWidget* w) {
    auto* frame = new QFrame(w);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PlaceTwips(frame, 8160, 120, 1695, 6135);
    Frame1 = frame;
    Shape3 = MakeShape(frame, 40, 120, 1635, 6000, 0x000000, 0x560105);
    Picture1 = new Picture(frame);
    PlaceTwips(Picture1, 110, 200, 1495, 1495);
    Picture1->SetBackColor(0x800000);
    Picture1->setToolTip(QStringLiteral("Sun Sign"));
    Picture1->setCursor(HandCursor());
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Image3 = new Picture(frame);
    PlaceTwips(Image3, 315, 2010, 1080, 1080);
    // The period's name comes after the small sign picture, so that the picture
    // never hides its second line, and is one pixel taller than its 375 twips:
    // two lines of its font take 26 pixels.
    Label25 = MakeLabel(frame, QString(), 120, 1710, 1455, 390, LayoutFont("Tahoma", 8.25, true),
                        0xC0FFFF, Qt::AlignHCenter);
    Label25->setToolTip(QStringLiteral("Sun Sign type"));
    Label25->setCursor(HandCursor());
    Label15 = MakeLabel(frame, QString(), 600, 3100, 495, 255, LayoutFont("Tahoma", 12.75, true),
                        0xFF00, Qt::AlignHCenter);
    Image1 = new Picture(frame);
    PlaceTwips(Image1, 135, 3360, 1440, 1440);
    Image1->setToolTip(QStringLiteral("Sun Sign ruling planet"));
    Image1->setCursor(HandCursor());
    Label10 = MakeLabel(frame, QString(), 260, 4720, 1215, 255, LayoutFont("Tahoma", 9.75, true),
                        0xC0FFFF, Qt::AlignHCenter);
    // The ruler's name overlaps the foot of its picture, which takes the clicks there.
    Label10->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image2 = new Picture(frame);
    PlaceTwips(Image2, 320, 4980, 1080, 1080);
}

void frmMain::BuildButtons(QWidget* w) {
    Command8 = MakeGraphicalButton(w, QStringLiteral("Planet Signs"), 8160, 6360, 1695, 255, 0xC0C0C0);
    Command8->setEnabled(false);
    Command1 = MakeGraphicalButton(w, QStringLiteral("Calculate"), 8160, 6720, 1695, 375, 0xFFC0C0);
    Command1->setFont(LayoutFont("MS Sans Serif", 8.25, true));
    // As "Save": the calculation moves the focus itself.
    Command1->SetFocusOnClick(false);
    Command2 = MakeGraphicalButton(w, QStringLiteral("Clear"), 8160, 7110, 1695, 285, 0xFFC0C0);
    Command4 = MakeButton(w, QStringLiteral("Times"), 0, 1680, 615, 375);
    Command4->hide();
    Command3 = MakeButton(w, QStringLiteral("TEST"), 0, 2280, 615, 375);
    Command3->hide();
    Timer1 = new QTimer(w);
    Timer1->setInterval(350);
}

RichTextBox& frmMain::HiddenReader() {
    // Made at its first use: showing the window does not need it.
    if (!RichTextBox1) {
        RichTextBox1 = new RichTextBox(Window());
        PlaceTwips(RichTextBox1, 7200, 120, 855, 495);
        RichTextBox1->setPlainText(QStringLiteral("RichTextBox1"));
        RichTextBox1->hide();
    }
    return *RichTextBox1;
}

void frmMain::SetTabOrder() {
    QWidget* order[] = {Text1,   Text2,    Combo1,   Text4,    Text12,   Text3,
                        Text5,   Text6,    Text7,    Command1, Command2, Picture1,
                        Command5, Text14,  Text13,   Command6, Picture2, Command7,
                        Command8, VScroll1, VScroll2, Command9, Command10};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void frmMain::Form_Destroyed() {
    static_cast<frmMainControls&>(*this) = frmMainControls{};
}

}  // namespace velmora
