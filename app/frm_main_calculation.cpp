// Loading and closing the main window, its wiring, and the calculation
// sequence that every reading runs through.
#include <QApplication>

#include "app/frm_main.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/windows1252.h"
#include "platform/widgets/program_names.h"
#include "tables/state.h"
#include "windows/saved_names.h"

namespace velmora {

void frmMain::Form_Load() {
    {
        // Filling the list is not a change of the chosen month.
        QSignalBlocker block(Combo1);
        Combo1->addItem(QString());
        for (const char* month : {"January", "February", "March", "April", "May", "June", "July",
                                  "August", "September", "October", "November", "December"})
            Combo1->addItem(QString::fromLatin1(month));
        Combo1->setCurrentIndex(-1);
    }
    Window()->setWindowTitle(QStringLiteral(" Velmora"));
    LoadSavedNames();
    if (SavedNameCount >= kMaxSavedNames) Command7->setEnabled(false);
}

void frmMain::Form_Unload() {
    // Closing the main window ends the program at once, every other window
    // with it and without running their handlers.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QApplication::quit();
}

void frmMain::Command1_Click() { RunCalculation(); }

void frmMain::Combo1_Change() {
    Latitude = 0;
    Label32->SetCaption(QStringLiteral("0\u00B0"));
}

void frmMain::RunCalculation() {
    const bool outer = !calculating_;
    calculating_ = true;
    Timer1->stop();
    Label32->SetForeColor(0x80FF80);
    Text1->TakeFocus();
    ReadBirthDataAndSunSign();
    ShowNameNumber();
    if (InputValid) {
        ShowBirthResults();
        ShowAscendant();
        CalcMidheavenSign();
        CalcLunarNodes();
        ShowDayTitle();
        CalcPlanetSigns();
        CalcElementBalance();
        DrawElementBars();
        CalcModalityBalance();
        ShowPrimaryElementModality();
        StorePrimaryModalityText();
        StorePrimaryElementText();
        Command8->setEnabled(true);
        Command8->SetBackColor(0xFFC0C0);
        if (!TrimBlanks(ToAnsi(Text1->text())).empty()) {
            Command10->setEnabled(true);
            Command10->SetBackColor(0xFFC0C0);
        }
    }
    AscSign = 0;
    if (outer) calculating_ = false;
}

void frmMain::WireHandlers() {
    QObject::connect(Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    QObject::connect(Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    QObject::connect(Command3, &QPushButton::clicked, [this] { Command3_Click(); });
    QObject::connect(Command4, &QPushButton::clicked, [this] { Command4_Click(); });
    QObject::connect(Command5, &QPushButton::clicked, [this] { Command5_Click(); });
    QObject::connect(Command8, &QPushButton::clicked, [this] { Command8_Click(); });
    QObject::connect(Command9, &QPushButton::clicked, [this] { Command9_Click(); });
    QObject::connect(Command10, &QPushButton::clicked, [this] { Command10_Click(); });
    QObject::connect(Combo1, &QComboBox::currentIndexChanged, [this] { Combo1_Change(); });
    QObject::connect(Text1, &QLineEdit::textChanged, [this] { Text1_Change(); });
    QObject::connect(Text2, &QLineEdit::textChanged, [this] { Text2_Change(); });
    QObject::connect(Text4, &QLineEdit::textChanged, [this] { Text4_Change(); });
    QObject::connect(Text12, &TextBox::keyPressed, [this] { Text12_KeyPress(); });
    QObject::connect(Text12, &TextBox::lostFocus, [this] { Text12_LostFocus(); });
    QObject::connect(VScroll2, &QAbstractSlider::valueChanged, [this] { VScroll2_Change(); });
    QObject::connect(VScroll1, &QAbstractSlider::valueChanged, [this] { VScroll1_Change(); });
    QObject::connect(Timer1, &QTimer::timeout, [this] { Timer1_Timer(); });
    QObject::connect(Command6, &QPushButton::clicked, [this] { Command6_Click(); });
    QObject::connect(Command7, &QPushButton::clicked, [this] { Command7_Click(); });

    // Focus selects the leading characters of each box.
    const std::pair<TextBox*, int> selections[] = {
        {Text1, 50}, {Text2, 3}, {Text4, 5}, {Text12, 9}, {Text3, 5},
        {Text5, 5},  {Text6, 5}, {Text7, 5}, {Text14, 5}, {Text13, 5}};
    for (auto [box, n] : selections)
        QObject::connect(box, &TextBox::gotFocus, [box = box, n = n] { box->SelectLeading(n); });

    const std::pair<TextBox*, std::uint8_t> numberBoxes[] = {
        {Text3, 0}, {Text5, 0}, {Text6, 0}, {Text7, 0}, {Text14, 1}, {Text13, 1}};
    for (auto [box, code] : numberBoxes)
        QObject::connect(box, &TextBox::clicked,
                         [this, box = box, code = code] { NumberBox_Click(box, code); });

    QObject::connect(Image1, &Picture::clicked, [this] { Image1_Click(); });
    QObject::connect(Image7, &Picture::clicked, [this] { ElementPicture_Click(1); });
    QObject::connect(Image4, &Picture::clicked, [this] { ElementPicture_Click(2); });
    QObject::connect(Image6, &Picture::clicked, [this] { ElementPicture_Click(3); });
    QObject::connect(Image5, &Picture::clicked, [this] { ElementPicture_Click(4); });
    QObject::connect(Label27, &Label::clicked, [this] { ElementValue_Click(Label27); });
    QObject::connect(Label4, &Label::clicked, [this] { ElementValue_Click(Label4); });
    QObject::connect(Label26, &Label::clicked, [this] { ModalityValue_Click(Label26); });
    QObject::connect(Label29, &Label::clicked, [this] { ModalityValue_Click(Label29); });
    QObject::connect(Label39, &Label::clicked, [this] { Label39_Click(); });
    QObject::connect(Label37, &Label::clicked, [this] { Label37_Click(); });
    QObject::connect(Picture2, &Picture::clicked, [this] { Picture2_Click(); });
    QObject::connect(Label3, &Label::clicked, [this] { Label3_Click(); });
    QObject::connect(Label9, &Label::clicked, [this] { Label9_Click(); });
    QObject::connect(Label31, &Label::clicked, [this] { Label31_Click(); });
    QObject::connect(Label25, &Label::clicked, [this] { Label25_Click(); });
    QObject::connect(Picture1, &Picture::clicked, [this] { Picture1_Click(); });
    WireDefinitionCaptions();
}

}  // namespace velmora
